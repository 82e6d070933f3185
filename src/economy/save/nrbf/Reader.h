#pragma once

#include "economy/save/nrbf/Graph.h"

#include <memory>
#include <span>

namespace tess::nrbf {

/// Hands out the values of a stream as the types that are expected of them, and throws FormatError where they are not.
/// One string or list may be referred to many times, so the total handed out is bounded by the stream's size as well.
class Reader {
public:
    /// The bytes must outlive the reader.
    explicit Reader(std::string_view bytes);

    const Value& root() const { return graph.root(); }

    static std::uint64_t primitive(const Value& value, Primitive expected);
    std::string_view string(const Value& value);
    std::span<const Value> array(const Value& value);
    /// An instance of the named class. Libraries and generic arguments are not compared: they differ between writers.
    const Object& instance(const Value& value, const Type& expected);

    /// The record that was built from an object, so that every reference to it gives the same one; null until then.
    std::shared_ptr<void>& built(const Object& object) { return records[&object]; }

private:
    void spend(std::size_t amount);

    Graph graph;
    std::size_t allowance;
    std::unordered_map<const Object*, std::shared_ptr<void>> records;
};

} // namespace tess::nrbf
