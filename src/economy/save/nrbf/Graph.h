#pragma once

#include "economy/save/nrbf/Format.h"

#include <deque>
#include <unordered_map>

namespace tess::nrbf {

/// A member or an element: null, a primitive, or the id of an object.
struct Value {
    enum class Kind : std::uint8_t { Null, Primitive, Object };

    Kind kind = Kind::Null;
    Primitive primitive = Primitive::None;
    std::uint64_t bits = 0;

    bool isNull() const { return kind == Kind::Null; }
};

struct Object {
    enum class Kind : std::uint8_t { String, Instance, Array };

    Kind kind = Kind::String;
    std::string_view text;
    const Layout* layout = nullptr;
    std::vector<Value> values; ///< Members in the layout's order, or elements.

    /// An instance's member of that name, or null. Trying `likelyIndex` first makes reading in order linear.
    const Value* findMember(std::string_view name, std::size_t likelyIndex = 0) const;
    /// The same for a member that must be there.
    const Value& member(std::string_view name, std::size_t likelyIndex = 0) const;
};

/// A parsed stream as plain data: no class named in it is ever built. It points into the bytes, which must outlive it.
/// Every length and count is checked against the size of the stream before anything is allocated, so memory and time
/// stay in proportion to it. Whatever is wrong throws FormatError.
class Graph {
public:
    explicit Graph(std::string_view bytes);
    Graph(const Graph&) = delete;
    Graph& operator=(const Graph&) = delete;

    const Value& root() const { return rootValue; }
    /// The object that a value refers to, which must be of that kind.
    const Object& resolve(const Value& value, Object::Kind kind) const;
    const std::deque<Layout>& layouts() const { return allLayouts; }

private:
    class Parser;

    Value rootValue;
    std::deque<Layout> allLayouts;
    std::unordered_map<std::uint32_t, Object> objects;
};

} // namespace tess::nrbf
