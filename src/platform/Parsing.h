#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Taking texts apart, the same way in every locale.
namespace tess {

/// The pieces of a text between any of the separators, empty ones included. They point into the text.
std::vector<std::string_view> splitText(std::string_view text, std::string_view separators);

inline std::vector<std::string_view> splitText(std::string_view text, char separator) {
    return splitText(text, {&separator, 1});
}

/// Only ASCII letters change.
std::string lowerCase(std::string_view text);

/// The finite number that is the whole of a text.
template <class Number>
std::optional<Number> exactNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(number) ? std::optional(number)
                                                                                  : std::nullopt;
}

/// A text without its outer blanks and its plus sign.
std::string_view bareNumber(std::string_view text);

/// A number as people write it: there may be blanks around it, and a plus sign.
template <class Number>
std::optional<Number> writtenNumber(std::string_view text) {
    return exactNumber<Number>(bareNumber(text));
}

} // namespace tess
