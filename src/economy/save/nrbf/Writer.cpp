/*
 * Turns calls for objects, members and elements into the bytes of one stream. The root's body runs
 * first, and each reference it makes writes only an id and queues the body of the new object,
 * which write() runs later in order. Objects, inline instances and libraries draw their ids from
 * the same counter, so no two share a number. A layout or library is written in full at its first
 * use and by id afterwards.
 */
#include "economy/save/nrbf/Writer.h"

#include <climits>

namespace tess::nrbf {

std::string Writer::write(const Body& root) {
    constexpr std::int32_t kNoHeaders = -1;
    constexpr std::int32_t kMajorVersion = 1;
    constexpr std::int32_t kMinorVersion = 0;

    const std::int32_t rootId = ++lastId;
    put(RecordType::Header);
    for (const std::int32_t word : {rootId, kNoHeaders, kMajorVersion, kMinorVersion})
        put(word);

    root(rootId);
    // A body may queue more objects while it runs. Adding to the end of a deque leaves its front
    // element in place, and popping only after the call keeps the running body alive. The queue
    // also keeps long chains of objects from deepening the call stack.
    for (; !pending.empty(); pending.pop_front())
        pending.front().second(pending.front().first);
    put(RecordType::End);
    return std::move(bytes);
}

void Writer::primitive(Primitive type, std::uint64_t bits) {
    putNumber(bits, sizeOf(type));
}

void Writer::string(std::string_view text, std::int32_t id) {
    put(RecordType::String);
    put(id);
    putString(text);
}

void Writer::null() {
    put(RecordType::Null);
}

void Writer::reference(Body body) {
    // The id is fixed now, though the body runs later, so the reference can be written before its
    // object.
    pending.emplace_back(++lastId, std::move(body));
    putReference(lastId);
}

void Writer::sharedReference(const void* identity, Body body) {
    if (const auto known = sharedIds.find(identity); known != sharedIds.end()) {
        putReference(known->second);
        return;
    }
    reference(std::move(body));
    // Queuing does not run the body, so lastId is still the id that reference() has just given
    // out.
    sharedIds[identity] = lastId;
}

void Writer::beginInstance(const Layout& layout, std::int32_t id) {
    // try_emplace keeps the id of the layout's first use, which equals this id only when the
    // layout is new. If object 5 used it first, object 9 writes just 9 and 5.
    const std::int32_t firstId = layoutIds.try_emplace(&layout, id).first->second;
    if (firstId == id) {
        putLayout(layout, id);
        return;
    }
    put(RecordType::ClassWithId);
    put(id);
    put(firstId);
}

void Writer::beginInlineInstance(const Layout& layout) {
    // A negative id marks an object that nothing refers to.
    beginInstance(layout, -++lastId);
}

void Writer::beginArray(const Type& element, std::size_t length, std::int32_t id) {
    constexpr std::uint8_t kPlainShape = 0;
    constexpr std::int32_t kRank = 1;

    const RecordType record = element.kind == BinaryType::Primitive ? RecordType::PrimitiveArray
                              : element.kind == BinaryType::String  ? RecordType::StringArray
                                                                    : RecordType::Array;
    // The library is a record of its own, so it must come before the array record starts.
    declareLibrary(element);
    put(record);
    put(id);
    if (record == RecordType::Array) {
        put(kPlainShape);
        put(kRank);
    }
    put(static_cast<std::int32_t>(length));
    if (record == RecordType::Array)
        put(element.kind);
    putTypeDetails(element);
}

void Writer::putNumber(std::uint64_t bits, std::size_t size) {
    // The lowest byte goes first: 300 in four bytes is 2C 01 00 00. A negative id is sign-extended
    // by put() and cut to size here, which keeps its two's complement form.
    for (; size > 0; --size, bits >>= CHAR_BIT)
        bytes += static_cast<char>(bits);
}

void Writer::putString(std::string_view text) {
    std::size_t length = text.size();
    // The length goes out in groups of seven bits, lowest first, with the top bit marking that
    // more follow: 300 becomes AC 02.
    for (; length >= kMoreLength; length >>= kLengthBits)
        putNumber(length | kMoreLength, 1);
    putNumber(length, 1);
    bytes += text;
}

// What follows depends on the kind: a primitive or an array of them adds its code, a system class
// its name, any other class its name and library id, and a string nothing. The library must have
// been declared before, or at() throws.
void Writer::putTypeDetails(const Type& type) {
    if (type.primitive != Primitive::None)
        put(type.primitive);
    if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class)
        putString(type.name);
    if (type.kind == BinaryType::Class)
        put(libraryIds.at(type.library));
}

void Writer::putLayout(const Layout& layout, std::int32_t id) {
    declareLibrary(layout.type);
    for (const Member& member : layout.members)
        declareLibrary(member.type);

    const bool hasLibrary = layout.type.kind == BinaryType::Class;
    put(hasLibrary ? RecordType::Class : RecordType::SystemClass);
    put(id);
    putString(layout.type.name);
    put(static_cast<std::int32_t>(layout.members.size()));
    // Names, kinds and details each form a run over all members, so these loops cannot be merged
    // into one.
    for (const Member& member : layout.members)
        putString(member.name);
    for (const Member& member : layout.members)
        put(member.type.kind);
    for (const Member& member : layout.members)
        putTypeDetails(member.type);
    if (hasLibrary)
        put(libraryIds.at(layout.type.library));
}

void Writer::putReference(std::int32_t id) {
    put(RecordType::Reference);
    put(id);
}

void Writer::declareLibrary(const Type& type) {
    if (type.kind != BinaryType::Class || libraryIds.contains(type.library))
        return;
    libraryIds[type.library] = ++lastId;
    put(RecordType::Library);
    put(lastId);
    putString(type.library);
}

} // namespace tess::nrbf
