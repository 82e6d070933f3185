#pragma once

#include <string>
#include <string_view>

namespace tess::utf8 {

/// Takes the first character off a text that is not empty. A broken sequence gives '?'.
char32_t take(std::string_view& text);

/// The number of characters.
std::size_t length(std::string_view text);

/// The first `characters` characters.
std::string_view prefix(std::string_view text, std::size_t characters);

} // namespace tess::utf8
