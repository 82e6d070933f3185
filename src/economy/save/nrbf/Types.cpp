/*
 * Composes the type names and member layouts that describe primitives, strings, game classes and
 * standard collections in a stream. The builders nest: a dictionary's layout takes its member
 * types from the pair and comparer layouts, and those take their names from genericType. Most
 * layouts are returned by value, and since Writer recognises a layout by its address, a caller
 * must keep one copy in place for a whole stream instead of asking for a new one per object.
 */
#include "economy/save/nrbf/Types.h"

#include <fmt/core.h>

namespace tess::nrbf {
namespace {

constexpr std::string_view kGameLibrary = "Tessavine, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kCoreLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kSystemLibrary = "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr std::string_view kNumericsLibrary =
    "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::string_view nameOf(Primitive primitive) {
    switch (primitive) {
    case Primitive::Boolean: return "System.Boolean";
    case Primitive::Int32: return "System.Int32";
    case Primitive::Int64: return "System.Int64";
    case Primitive::Single: return "System.Single";
    case Primitive::UInt32: return "System.UInt32";
    default: throw FormatError("no record has a member of this primitive type");
    }
}

// Each argument is bracketed together with its library and the list is bracketed again, so a list
// of ints is named List`1[[System.Int32, mscorlib, ...]]. The arguments' libraries appear only
// inside this text.
Type genericType(std::string_view name, std::initializer_list<Type> arguments,
                 std::string_view library = kCoreLibrary) {
    std::string list;
    for (const Type& argument : arguments)
        list += fmt::format("{}[{}, {}]", list.empty() ? "" : ",", argument.name, argument.library);
    // A core class becomes a SystemClass, which Writer puts without a library id. Stack passes
    // another library and so becomes a Class, whose library has to be declared.
    return {library == kCoreLibrary ? BinaryType::SystemClass : BinaryType::Class, Primitive::None,
            fmt::format("System.Collections.Generic.{}`{}[{}]", name, arguments.size(), list), library};
}

Member int32Member(std::string_view name) {
    return {name, primitiveType(Primitive::Int32)};
}

// The order of the members is the order in which their values must follow in the stream.
Layout sequenceLayout(const Type& type, std::string_view arrayName, const Type& element) {
    return {type, {{arrayName, arrayType(element)}, int32Member("_size"), int32Member("_version")}};
}

} // namespace

Type primitiveType(Primitive primitive) {
    return {BinaryType::Primitive, primitive, std::string(nameOf(primitive)), kCoreLibrary};
}

Type stringType() {
    return {BinaryType::String, Primitive::None, "System.String", kCoreLibrary};
}

Type gameType(std::string_view name) {
    return {BinaryType::Class, Primitive::None, std::string(name), kGameLibrary};
}

Type arrayType(const Type& element) {
    // The copy keeps the element's library and primitive code, which Writer still needs to
    // describe the array. A class element keeps its kind too, so only the "[]" in the name tells
    // the array from its element.
    Type array = element;
    array.name += "[]";
    if (element.kind == BinaryType::Primitive)
        array.kind = BinaryType::PrimitiveArray;
    else if (element.kind == BinaryType::String)
        array.kind = BinaryType::StringArray;
    return array;
}

const Layout& bigIntegerLayout() {
    // Being static, this layout has one address for the whole run, so Writer describes it once per
    // stream and then refers back to it.
    static const Layout layout{{BinaryType::Class, Primitive::None, "System.Numerics.BigInteger", kNumericsLibrary},
                               {int32Member("_sign"), {"_bits", arrayType(primitiveType(Primitive::UInt32))}}};
    return layout;
}

// An enumeration is laid out as a class with a single int member.
Layout enumLayout(std::string_view name) {
    return {gameType(name), {int32Member("value__")}};
}

Layout listLayout(const Type& element) {
    return sequenceLayout(genericType("List", {element}), "_items", element);
}

Layout stackLayout(const Type& element) {
    return sequenceLayout(genericType("Stack", {element}, kSystemLibrary), "_array", element);
}

Layout pairLayout(const Type& key, const Type& value) {
    return {genericType("KeyValuePair", {key, value}), {{"key", key}, {"value", value}}};
}

Layout comparerLayout(const Type& key) {
    // A key type from the game's library is taken to be an enumeration, which has a comparer class
    // of its own. The comparer has no members, so its name is all that it records.
    const bool isEnum = key.library == kGameLibrary;
    return {genericType(isEnum ? "EnumEqualityComparer" : "GenericEqualityComparer", {key}), {}};
}

Layout dictionaryLayout(const Type& key, const Type& value) {
    return {genericType("Dictionary", {key, value}),
            {int32Member("Version"),
             {"Comparer", comparerLayout(key).type},
             int32Member("HashSize"),
             {"KeyValuePairs", arrayType(pairLayout(key, value).type)}}};
}

} // namespace tess::nrbf
