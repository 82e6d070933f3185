#pragma once

#include <optional>
#include <string>

namespace tess {

/// Takes the first message out of the bytes that have arrived on a socket, once it is whole, and unpacks it if it
/// begins as gzip does. Throws NetworkError for a length or a packing that no honest peer sends.
std::optional<std::string> takeFrame(std::string& arrived);

} // namespace tess
