/*
 * Hashes the bytes with the library's MD5Data, whose text is copied from the local buffer into the
 * returned string.
 */
#include "services/net/MD5Utils.h"

#include <md5.h>

#include <array>

namespace tess::MD5Utils {

std::string Encrypt(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}

} // namespace tess::MD5Utils
