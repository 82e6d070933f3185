/*
 * Decodes UTF-8 one character at a time; counting and cutting both go through take, so they agree
 * on broken text too.
 */
#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace tess::utf8 {

char32_t take(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xC3 has two, so 0xC3 0xA9 becomes 3 << 6 | 0x29 = 0xE9.
    const int bytes = std::countl_one(lead);
    if (bytes == 0)
        return lead;
    if (bytes == 1 || bytes > 4)
        return '?';
    char32_t code = lead & (0x7Fu >> bytes);
    for (int i = 1; i < bytes; ++i) {
        // The byte that does not belong stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return '?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count)
        take(text);
    return count;
}

std::string_view prefix(std::string_view text, std::size_t characters) {
    std::string_view rest = text;
    for (; characters > 0 && !rest.empty(); --characters)
        take(rest);
    return text.substr(0, text.size() - rest.size());
}

} // namespace tess::utf8
