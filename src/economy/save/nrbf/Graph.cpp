/*
 * Parses a whole stream into a table of objects by id, then answers lookups on it. The constructor
 * runs a Parser over the records up to the end mark; nested objects go into the same table as
 * top-level ones, and their holders keep just a reference by id. References between values are not
 * followed while parsing, so an object may be named before it appears, and a dangling id shows up
 * only in resolve. Later reads reach an object through resolve and its values through member or
 * findMember.
 */
#include "economy/save/nrbf/Graph.h"

#include "economy/save/nrbf/ByteReader.h"

#include <fmt/core.h>

namespace tess::nrbf {
namespace {

/// Only value records nest, and ours do so two deep.
constexpr int kMaxDepth = 32;

Value referenceTo(std::uint32_t id) {
    return {Value::Kind::Object, Primitive::None, id};
}

} // namespace

class Graph::Parser {
public:
    // A value takes at least a byte, except in a run of nulls, and those are only the spare capacity of lists.
    Parser(Graph& target, std::string_view bytes) : graph(target), in(bytes), valuesLeft(2 * bytes.size()) {}

    void parse() {
        readHeader();
        for (RecordType type = nextRecord(); type != RecordType::End; type = nextRecord())
            readObject(type, 0);
    }

private:
    std::uint32_t readWord() { return in.read<std::uint32_t>(); }

    void readHeader() {
        if (in.read<RecordType>() != RecordType::Header)
            throw FormatError("the stream has no header");
        graph.rootValue = referenceTo(readWord());
        // The header's own id has no use here; the major and minor version follow it.
        readWord();
        if (readWord() != 1 || readWord() != 0)
            throw FormatError("the stream is of an unknown version");
    }

    /// The type of the next record, after any libraries that precede it.
    RecordType nextRecord() {
        auto type = in.read<RecordType>();
        // Libraries can precede a nested record too, which is why readValues also gets its record
        // types from here.
        for (; type == RecordType::Library; type = in.read<RecordType>()) {
            const std::uint32_t id = readWord();
            // The names are views into the stream, and Type::library keeps them, so the bytes must
            // outlive any use of the graph's layouts.
            libraries[id] = in.string();
        }
        return type;
    }

    std::string_view readLibrary() {
        const auto found = libraries.find(readWord());
        if (found == libraries.end())
            throw FormatError("a class names an undeclared library");
        return found->second;
    }

    Type readType(BinaryType kind) {
        if (kind > BinaryType::PrimitiveArray)
            throw FormatError("an unknown kind of type");
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
            type.primitive = in.read<Primitive>();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class)
            type.name = in.string();
        if (kind == BinaryType::Class)
            type.library = readLibrary();
        return type;
    }

    // The stream gives all names, then all kinds, then the details of those kinds that have any:
    // an Int32 `a` and a String `b` come as a, b, 0, 1, 8.
    const Layout& readLayout(BinaryType kind) {
        Layout& layout = graph.allLayouts.emplace_back();
        layout.type.kind = kind;
        layout.type.name = in.string();
        for (std::uint32_t left = readWord(); left > 0; --left)
            layout.members.push_back({in.string()});
        for (Member& member : layout.members)
            member.type.kind = in.read<BinaryType>();
        for (Member& member : layout.members)
            member.type = readType(member.type.kind);
        if (kind == BinaryType::Class)
            layout.type.library = readLibrary();
        return layout;
    }

    // The word is the id of an earlier object of the same class, whose layout is shared.
    const Layout& readKnownLayout() { return *graph.resolve(referenceTo(readWord()), Object::Kind::Instance).layout; }

    Value readPrimitive(Primitive primitive) {
        return {Value::Kind::Primitive, primitive, in.number(sizeOf(primitive))};
    }

    /// Reads `count` values into an object; `typeAt` gives the declared type of each.
    template <class TypeAt>
    void readValues(Object& object, std::size_t count, int depth, TypeAt typeAt) {
        // The allowance covers the whole stream, and a count beyond it is refused before memory is
        // set aside: 100 bytes allow 200 values in all.
        if (count > valuesLeft)
            throw FormatError("a count exceeds the size of the stream");
        valuesLeft -= count;
        object.values.resize(count);

        for (std::size_t index = 0; index < count;) {
            // A value declared primitive has no record type in front of its bytes.
            if (const Type& type = typeAt(index); type.kind == BinaryType::Primitive) {
                object.values[index++] = readPrimitive(type.primitive);
                continue;
            }
            switch (const RecordType record = nextRecord()) {
            // Nulls only move the index on, leaving the values as resize made them: a run of 5 at
            // index 2 goes on at 7.
            case RecordType::Null: ++index; break;
            case RecordType::ShortNullRun: index += in.read<std::uint8_t>(); break;
            case RecordType::NullRun: index += readWord(); break;
            case RecordType::Reference: object.values[index++] = referenceTo(readWord()); break;
            case RecordType::TypedPrimitive: object.values[index++] = readPrimitive(in.read<Primitive>()); break;
            default: object.values[index++] = readObject(record, depth + 1);
            }
            if (index > count)
                throw FormatError("a run of nulls is longer than its array");
        }
    }

    void readInstance(Object& object, const Layout& layout, int depth) {
        // Kind and layout are set before the values are read, so a nested object can name this one
        // as the source of its layout.
        object.kind = Object::Kind::Instance;
        object.layout = &layout;
        readValues(object, layout.members.size(), depth,
                   [&](std::size_t index) -> const Type& { return layout.members[index].type; });
    }

    void readArray(Object& object, RecordType record, int depth) {
        constexpr std::uint8_t kJaggedShape = 1;
        if (record == RecordType::Array && (in.read<std::uint8_t>() > kJaggedShape || readWord() != 1))
            throw FormatError("an array has several dimensions or an offset");
        const std::uint32_t length = readWord();

        // Object and string arrays keep this default, whose kind makes readValues expect records
        // for the elements.
        Type element;
        if (record == RecordType::Array)
            element = readType(in.read<BinaryType>());
        else if (record == RecordType::PrimitiveArray)
            element = readType(BinaryType::Primitive);
        object.kind = Object::Kind::Array;
        readValues(object, length, depth, [&](std::size_t) -> const Type& { return element; });
    }

    Value readObject(RecordType record, int depth) {
        if (depth > kMaxDepth)
            throw FormatError("records are nested too deeply");
        const std::uint32_t id = readWord();
        if (graph.objects.contains(id))
            throw FormatError("two objects have one id");

        // Nested reads add to the table while this reference is held, so the container must keep
        // its elements where they are.
        Object& object = graph.objects[id];
        switch (record) {
        case RecordType::String: object.text = in.string(); break;
        case RecordType::ClassWithId: readInstance(object, readKnownLayout(), depth); break;
        case RecordType::SystemClass: readInstance(object, readLayout(BinaryType::SystemClass), depth); break;
        case RecordType::Class: readInstance(object, readLayout(BinaryType::Class), depth); break;
        case RecordType::Array:
        case RecordType::PrimitiveArray:
        case RecordType::ObjectArray:
        case RecordType::StringArray: readArray(object, record, depth); break;
        default: throw FormatError(fmt::format("an unexpected record of type {}", static_cast<int>(record)));
        }
        return referenceTo(id);
    }

    Graph& graph;
    ByteReader in;
    std::size_t valuesLeft;
    std::unordered_map<std::uint32_t, std::string_view> libraries;
};

Graph::Graph(std::string_view bytes) {
    Parser(*this, bytes).parse();
}

const Object& Graph::resolve(const Value& value, Object::Kind kind) const {
    const auto found = objects.find(static_cast<std::uint32_t>(value.bits));
    // A primitive whose bits happen to match an id is turned away by the first test.
    if (value.kind != Value::Kind::Object || found == objects.end() || found->second.kind != kind)
        throw FormatError("an object is missing or of the wrong kind");
    return found->second;
}

// Starts at the expected place and wraps round, so a good guess matches at once: with 4 members
// and a guess of 3 the order is 3, 0, 1, 2. With no values the loop body, and its division by
// their number, is not reached.
const Value* Object::findMember(std::string_view name, std::size_t likelyIndex) const {
    for (std::size_t step = 0; step < values.size(); ++step) {
        const std::size_t index = (likelyIndex + step) % values.size();
        if (layout->members[index].name == name)
            return &values[index];
    }
    return nullptr;
}

// A member that is there but null is returned, not refused.
const Value& Object::member(std::string_view name, std::size_t likelyIndex) const {
    const Value* value = findMember(name, likelyIndex);
    if (!value)
        throw FormatError(fmt::format("a record lacks its member {}", name));
    return *value;
}

} // namespace tess::nrbf
