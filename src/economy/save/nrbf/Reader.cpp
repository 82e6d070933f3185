/*
 * Each typed getter checks a value against what its caller expects, and those that resolve objects
 * also charge their size to one allowance shared by the whole reader. A repeated reference is
 * charged again each time, while a primitive costs nothing.
 */
#include "economy/save/nrbf/Reader.h"

#include <fmt/core.h>

namespace tess::nrbf {
namespace {

/// How many characters, elements and members may be read for each byte of the stream. A real save needs less than one.
constexpr std::size_t kAllowancePerByte = 8;

} // namespace

Reader::Reader(std::string_view bytes) : graph(bytes), allowance(kAllowancePerByte * bytes.size()) {}

std::uint64_t Reader::primitive(const Value& value, Primitive expected) {
    if (value.primitive != expected)
        throw FormatError("a number is of the wrong type");
    return value.bits;
}

std::string_view Reader::string(const Value& value) {
    const std::string_view text = graph.resolve(value, Object::Kind::String).text;
    spend(text.size());
    return text;
}

std::span<const Value> Reader::array(const Value& value) {
    const std::vector<Value>& elements = graph.resolve(value, Object::Kind::Array).values;
    spend(elements.size());
    return elements;
}

const Object& Reader::instance(const Value& value, const Type& expected) {
    const Object& object = graph.resolve(value, Object::Kind::Instance);
    // Only the name before '[' counts. Without a '[' find gives npos, so substr keeps the whole
    // name.
    const std::string_view wanted = std::string_view(expected.name).substr(0, expected.name.find('['));
    const std::string_view found = object.layout->type.name;
    // The match must end where the name ends or at '[', so List`1 accepts List`1[[...]] but not
    // List`10.
    if (!found.starts_with(wanted) || (found.size() > wanted.size() && found[wanted.size()] != '['))
        throw FormatError(fmt::format("another record stands in the place of {}", wanted));
    spend(object.values.size());
    return object;
}

void Reader::spend(std::size_t amount) {
    // Comparing first keeps the unsigned allowance from wrapping round. A stream of 100 bytes may
    // hand out 800 units in total.
    if (amount > allowance)
        throw FormatError("the graph is far larger than its stream");
    allowance -= amount;
}

} // namespace tess::nrbf
