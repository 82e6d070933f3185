/*
 * Cuts and trims texts. splitText() and bareNumber() return views, so the text they were given
 * must outlive the result, while lowerCase() makes a copy.
 */
#include "platform/Parsing.h"

#include <algorithm>

namespace tess {

std::vector<std::string_view> splitText(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find_first_of(separators); end != text.npos; end = text.find_first_of(separators)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator: "a,,b" cut at commas gives "a", "" and "b".
    pieces.push_back(text);
    return pieces;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    return lower;
}

std::string_view bareNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // std::from_chars takes a minus sign but no plus, so the plus goes. "+-5" keeps it and so
    // fails to parse.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

} // namespace tess
