#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Numbers on the wire are little-endian, as on every machine that we run on.
namespace tess {

static_assert(std::endian::native == std::endian::little);

template <class Number>
std::string bytesOf(Number number) {
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// From the start of `bytes`, which must be long enough.
template <class Number>
Number numberFrom(std::string_view bytes) {
    Number number;
    std::memcpy(&number, bytes.data(), sizeof number);
    return number;
}

inline constexpr std::size_t kCountSize = sizeof(std::int32_t);

/// The bytes behind their 32-bit count: how a text is written, and how a message is framed.
inline std::string counted(std::string_view bytes) {
    return bytesOf(static_cast<std::int32_t>(bytes.size())).append(bytes);
}

} // namespace tess
