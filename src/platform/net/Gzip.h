#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tess {

/// The most that we take from a peer in one piece, packed or unpacked.
inline constexpr std::size_t kLargestMessage = std::size_t{16} << 20;

/// Nothing for a broken stream, or one that unpacks to more than kLargestMessage.
std::optional<std::string> gunzip(std::string_view packed);

std::string gzip(std::string_view bytes);

} // namespace tess
