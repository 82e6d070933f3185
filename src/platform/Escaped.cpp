/*
 * Copies text byte by byte and swaps ASCII control characters and DEL for visible escapes.
 */
#include "platform/Escaped.h"

#include <fmt/core.h>

namespace tess {

std::string log::escaped(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (const char character : text) {
        // Where char is signed, UTF-8 bytes beyond ASCII are negative and would fail the
        // comparison with 0x20.
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= 0x20 && byte != 0x7F)
            line += character;
        else if (character == '\n')
            line += "\\n";
        else if (character == '\r')
            line += "\\r";
        else if (character == '\t')
            line += "\\t";
        else
            line += fmt::format("\\x{:02x}", byte);
    }
    return line;
}

} // namespace tess
