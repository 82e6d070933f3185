/*
 * Holds the functions that formulas can call, in one table of name, least count of numbers and
 * code. Formula::evaluate checks that count before the call, so the functions index their first
 * arguments unchecked. Arguments come as one flat list, so each function splits it by position.
 * Only `rand` moves the recipe's dice.
 */
#include "bake/models/recipe/Formula.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>

namespace tess {

namespace {

using In = const Numbers&;

/// The first or the second half of what follows the first `skip` numbers.
Numbers half(In a, int skip, bool first) {
    // With skip 1, the list (1, 10, 20, 30, 40) splits into (10, 20) and (30, 40). An odd number
    // left over at the end is dropped.
    const int count = (a.size() - skip) / 2;
    return a.slice(first ? skip : skip + count, count);
}

// The last number is the place to read; those before it are the ramp.
Numbers tint(In a, Variables&) {
    return Numbers(a.slice(0, a.size() - 1).colourAt(a.back()));
}

// Cuts a stretch out of a ramp: the last two numbers are places on it, and the colours found there
// come back end to end.
Numbers part(In a, Variables&) {
    const Numbers ramp = a.slice(0, a.size() - 2);
    const glm::vec3 from = ramp.colourAt(a[a.size() - 2]);
    const glm::vec3 to = ramp.colourAt(a.back());
    return {from.r, from.g, from.b, to.r, to.g, to.b};
}

// Blends two lists of equal length by the last number: (0, 10, 4, 20, .25) gives (1, 12.5). The
// share is not clamped, so it can overshoot.
Numbers mix(In a, Variables&) {
    const int count = (a.size() - 1) / 2;
    Numbers mixed;
    for (int i = 0; i < count; ++i)
        mixed.push(glm::mix(a[i], a[count + i], a.back()));
    return mixed;
}

/// A line through the values after the first, which says where to read it, from 0 to 1.
Numbers curve(In a, Variables&) {
    // For (.75, 10, 20, 40) the place is 1.5, halfway from 20 to 40, which gives 30.
    const float place = glm::clamp(a[0], 0.f, 1.f) * static_cast<float>(a.size() - 2);
    const int stop = 1 + static_cast<int>(place);
    return {glm::mix(a[stop], a[stop + 1], glm::fract(place))};
}

/// Like `curve`, but a Catmull-Rom spline, and through points of `Width` numbers each.
template <int Width>
Numbers spline(In a, Variables&) {
    const int last = (a.size() - 1) / Width - 1;
    const float place = glm::clamp(a[0], 0.f, 1.f) * static_cast<float>(last);
    const float t = glm::fract(place);
    Numbers point;
    for (int axis = 0; axis < Width; ++axis) {
        const auto at = [&](int step) {
            // Steps beyond either end repeat the end point, so the curve needs no extra points
            // there.
            return a[1 + std::clamp(static_cast<int>(place) + step, 0, last) * Width + axis];
        };
        const float leave = (at(1) - at(-1)) / 2;
        const float arrive = (at(2) - at(0)) / 2;
        const float span = at(1) - at(0);
        // A cubic that starts at at(0) and ends at at(1) with the two slopes above. Through 0, 10,
        // 0 at .25 it gives 5.625, where `curve` gives 5.
        point.push(at(0) + t * (leave + t * (3 * span - 2 * leave - arrive + t * (leave + arrive - 2 * span))));
    }
    return point;
}

Numbers nth(In a, Variables&) {
    // Drops the fraction and the sign, then wraps: 4 among three values picks the second.
    return {a[1 + static_cast<int>(std::abs(a[0])) % (a.size() - 1)]};
}

Numbers hue(In a, Variables&) {
    // Counts whole colours of three numbers from zero and, unlike `nth`, does not wrap.
    return Numbers(a.slice(1, a.size() - 1).vec3(3 * static_cast<int>(std::abs(a[0]))));
}

Numbers polar(In a, Variables&) {
    // Angle 0 points along +z and 90 along +x: (90, 2, 5) gives about (2, 5, 0).
    const float angle = glm::radians(a[0]);
    return {std::sin(angle) * a[1], a[2], std::cos(angle) * a[1]};
}

Numbers hash(In a, Variables&) {
    // Starts from a fixed seed, so equal arguments give equal results and the recipe's own dice
    // stay put.
    Dice dice;
    // Rounds to steps of 1/64, so .5 and .505 count as the same. The order of the numbers matters.
    for (int i = 0; i < a.size(); ++i)
        dice = dice.derive(static_cast<int>(std::lround(a[i] * 64)));
    return {dice.roll()};
}

Numbers length(In a, Variables&) {
    float sum = 0;
    for (int i = 0; i < a.size(); ++i)
        sum += a[i] * a[i];
    return {std::sqrt(sum)};
}

// `noise` shifts its point by .37 because Perlin noise is zero at whole coordinates. `ease` takes
// its two limits first and the value last: (0, 10, 5) gives .5.
constexpr std::array kFunctions = std::to_array<FormulaFunction>({
    {"sin", 1, [](In a, Variables&) { return Numbers{std::sin(glm::radians(a[0]))}; }},
    {"cos", 1, [](In a, Variables&) { return Numbers{std::cos(glm::radians(a[0]))}; }},
    {"abs", 1, [](In a, Variables&) { return Numbers{std::abs(a[0])}; }},
    {"floor", 1, [](In a, Variables&) { return Numbers{std::floor(a[0])}; }},
    {"min", 2, [](In a, Variables&) { return Numbers{std::min(a[0], a[1])}; }},
    {"max", 2, [](In a, Variables&) { return Numbers{std::max(a[0], a[1])}; }},
    {"ease", 3, [](In a, Variables&) { return Numbers{glm::smoothstep(a[0], a[1], a[2])}; }},
    {"noise", 3, [](In a, Variables&) { return Numbers{glm::perlin(a.vec3() + .37f)}; }},
    {"rand", 2, [](In a, Variables& variables) { return Numbers{variables.dice.roll(a[0], a[1])}; }},
    {"lod", 2, [](In a, Variables& variables) { return half(a, 0, !variables.far); }},
    {"pick", 3, [](In a, Variables&) { return half(a, 1, a[0] > 0); }},
    {"tint", 4, tint},
    {"part", 5, part},
    {"mix", 3, mix},
    {"curve", 3, curve},
    {"spline", 3, spline<1>},
    {"path", 5, spline<2>},
    {"count", 1, [](In a, Variables&) { return Numbers{static_cast<float>(a.size())}; }},
    {"nth", 2, nth},
    {"hue", 4, hue},
    {"polar", 3, polar},
    {"hash", 1, hash},
    {"length", 1, length},
});

} // namespace

// The result points into the constant table, so a parsed formula can keep it.
const FormulaFunction* findFormulaFunction(std::string_view name) {
    const auto* found = std::ranges::find(kFunctions, name, &FormulaFunction::name);
    return found == kFunctions.end() ? nullptr : found;
}

} // namespace tess
