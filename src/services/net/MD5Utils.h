#pragma once

#include <string>
#include <string_view>

namespace tess::MD5Utils {

/// The digest as 32 lowercase hexadecimal digits.
std::string Encrypt(std::string_view bytes);

} // namespace tess::MD5Utils
