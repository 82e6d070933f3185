/*
 * Tells how many bytes a primitive takes in the stream, so that the parser can read it as a number
 * of that size.
 */
#include "economy/save/nrbf/Format.h"

namespace tess::nrbf {

std::size_t sizeOf(Primitive primitive) {
    switch (primitive) {
    case Primitive::Boolean:
    case Primitive::Byte:
    case Primitive::SByte: return sizeof(std::uint8_t);
    case Primitive::Int16:
    case Primitive::UInt16: return sizeof(std::uint16_t);
    case Primitive::Int32:
    case Primitive::UInt32:
    case Primitive::Single: return sizeof(std::uint32_t);
    case Primitive::Int64:
    case Primitive::UInt64:
    case Primitive::Double:
    case Primitive::TimeSpan:
    case Primitive::DateTime: return sizeof(std::uint64_t);
    // Char, Decimal, None and byte values outside the enumeration end here, as the parser casts
    // kinds straight from the stream.
    default: throw FormatError("an unsupported kind of primitive");
    }
}

} // namespace tess::nrbf
