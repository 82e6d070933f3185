#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tess {

struct StyledCharacter {
    char32_t code = 0;
    std::optional<Color> color; ///< Empty: the text's own.
    float size = 0;             ///< 0: the text's own.
};

/// Appends the characters of a UTF-8 text to `out`. With `tags` it follows <color=#rrggbb[aa] or a name> and <size=n>,
/// which nest, and skips <b> and <i>; anything else in angle brackets is text.
void parseRichText(std::string_view text, bool tags, std::vector<StyledCharacter>& out);

} // namespace tess
