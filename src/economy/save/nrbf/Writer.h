#pragma once

#include "economy/save/nrbf/Format.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace tess::nrbf {

/// Writes the records of a stream. Objects are written breadth first, after whatever refers to them, so everything
/// handed to it must stay alive until write() returns.
class Writer {
public:
    /// Writes one object under the id it has been given.
    using Body = std::function<void(std::int32_t id)>;

    /// The whole stream of a graph. A writer is good for one.
    std::string write(const Body& root);

    void primitive(Primitive type, std::uint64_t bits);
    void string(std::string_view text) { string(text, ++lastId); }
    void string(std::string_view text, std::int32_t id);
    void null();
    /// A reference to a new object.
    void reference(Body body);
    /// A reference to the object with that identity, which is written only once.
    void sharedReference(const void* identity, Body body);

    /// Each of these is followed by the members or the elements. A layout is recognised by its address.
    void beginInstance(const Layout& layout, std::int32_t id);
    void beginInlineInstance(const Layout& layout);
    void beginArray(const Type& element, std::size_t length, std::int32_t id);

private:
    template <class T>
    void put(T value) {
        putNumber(static_cast<std::uint64_t>(value), sizeof(T));
    }
    void putNumber(std::uint64_t bits, std::size_t size);
    void putString(std::string_view text);
    void putTypeDetails(const Type& type);
    void putLayout(const Layout& layout, std::int32_t id);
    void putReference(std::int32_t id);
    void declareLibrary(const Type& type);

    std::string bytes;
    std::int32_t lastId = 0;
    std::deque<std::pair<std::int32_t, Body>> pending;
    std::unordered_map<const void*, std::int32_t> sharedIds;
    std::unordered_map<const Layout*, std::int32_t> layoutIds;
    std::unordered_map<std::string_view, std::int32_t> libraryIds;
};

} // namespace tess::nrbf
