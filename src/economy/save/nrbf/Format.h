#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// The published MS-NRBF format for object graphs, in which the game is saved.
namespace tess::nrbf {

/// The bytes are not a well-formed stream, or not the graph that was asked for.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class RecordType : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClass = 4,
    Class = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17,
};

enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

enum class Primitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// A string's length is written in groups of seven bits, each but the last with the top bit of its byte set.
inline constexpr unsigned kLengthBits = 7;
inline constexpr unsigned kMoreLength = 1U << kLengthBits;

/// The size of a primitive in the stream. Throws FormatError for those of no fixed size.
std::size_t sizeOf(Primitive primitive);

/// The type of a member or of an array's elements.
struct Type {
    BinaryType kind = BinaryType::Object;
    Primitive primitive = Primitive::None;
    std::string name;
    std::string_view library;

    bool operator==(const Type&) const = default;
};

struct Member {
    std::string_view name;
    Type type;

    bool operator==(const Member&) const = default;
};

/// What a stream says about a class at its first object; later objects refer back to it.
struct Layout {
    Type type;
    std::vector<Member> members;

    bool operator==(const Layout&) const = default;
};

} // namespace tess::nrbf
