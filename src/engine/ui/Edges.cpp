/*
 * Reads edges and alignments from their text form.
 */
#include "engine/ui/Edges.h"

#include "engine/assets/ParseValue.h"

namespace tess {

void parseValue(std::string_view text, Edges& edges) {
    // One or two values serve both corners: "4 8" means 4 at the left and right, 8 at the bottom
    // and top.
    if (splitList(text, " ").size() <= 2) {
        edges.low = edges.high = parsed<Vec2>(text);
        return;
    }
    const auto sides = parsed<Vec4>(text);
    // "1 2 3 4" gives low = (1, 4) and high = (3, 2).
    edges = {{sides[0], sides[3]}, {sides[2], sides[1]}};
}

void parseValue(std::string_view text, Alignment& alignment) {
    // Starts from the centre, so an axis that no word mentions stays at 0.5: "left" is (0, 0.5).
    alignment = {};
    for (const std::string_view word : splitList(text, "-")) {
        if (word == "left" || word == "right")
            alignment.point.x = word == "right" ? 1 : 0;
        else if (word == "bottom" || word == "top")
            alignment.point.y = word == "top" ? 1 : 0;
        else if (word != "center")
            throwBadValue(text, "a place such as center, left or top-right");
    }
}

} // namespace tess
