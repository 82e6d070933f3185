/*
 * Turns the values of a statement into the line that a shape follows. The points come from one
 * formula sampled in steps or from a written list, which may be smoothed, and both ways number
 * them with v from 0 to 1. Then simplify drops what the tolerance allows, unless the shape needs
 * each point. A line has at least two points, which the code that makes hoops relies on.
 */
#include "bake/models/sculpt/Spine.h"

#include <fmt/core.h>

#include <algorithm>

namespace tess {

namespace {

using glm::vec4;

constexpr int kSmoothSteps = 4;
constexpr int kFewestThinned = 6;
constexpr int kMostSteps = 256;

vec4 readPoint(const ShapeCall& call, std::size_t index, int width) {
    const Numbers value = call.value(index);
    if (value.size() != width)
        call.statement.fail(fmt::format("each point of a {} takes {} numbers", call.statement.command, width));
    vec4 point(0);
    for (int i = 0; i < width; ++i)
        point[i] = value[i];
    return point;
}

Spine fromFormula(const ShapeCall& call, std::size_t index, int width) {
    const int steps = thinned(call, call.number("steps", 1));
    Spine spine;
    // Both ends are sampled, so 4 steps give 5 points at v = 0, .25, .5, .75 and 1. Here v is the
    // formula's parameter, not a measured distance.
    for (int step = 0; step <= steps; ++step) {
        const float v = static_cast<float>(step) / static_cast<float>(steps);
        const Variables::Block block(call.variables);
        call.variables.bind("v", v);
        spine.push_back({readPoint(call, index, width), v});
    }
    return spine;
}

/// A Catmull-Rom spline through the points.
Spine smoothed(const Spine& points) {
    const int last = static_cast<int>(points.size()) - 1;
    // Beyond the ends the end point is repeated, so the slope there is half of the first or last
    // span.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)].numbers; };
    Spine spline;
    for (int i = 0; i < last; ++i) {
        const vec4 leave = (at(i + 1) - at(i - 1)) / 2.f;
        const vec4 arrive = (at(i + 2) - at(i)) / 2.f;
        const vec4 span = at(i + 1) - at(i);
        // Each span leaves out its end, which is the start of the next, so the last point is added
        // after the loop. Three points become 2 * 4 + 1 = 9.
        for (int step = 0; step < kSmoothSteps; ++step) {
            const float t = static_cast<float>(step) / kSmoothSteps;
            spline.push_back(
                {at(i) + t * (leave + t * (3.f * span - 2.f * leave - arrive + t * (leave + arrive - 2.f * span)))});
        }
    }
    spline.push_back(points.back());
    return spline;
}

Spine fromPoints(const ShapeCall& call, std::size_t firstValue, int width) {
    Spine spine;
    for (std::size_t i = firstValue; i < call.statement.values.size(); ++i)
        spine.push_back({readPoint(call, i, width)});
    if (spine.size() < 2)
        call.statement.fail(fmt::format("a {} takes two points or more, or steps", call.statement.command));
    if (call.statement.has("smooth"))
        spine = smoothed(spine);
    // Distances are measured after smoothing and over all four numbers, so a change of radius also
    // counts as length. Points at y = 0, 3 and 4 with equal radii get v = 0, .75 and 1.
    for (std::size_t i = 1; i < spine.size(); ++i)
        spine[i].v = spine[i - 1].v + glm::distance(spine[i - 1].numbers, spine[i].numbers);
    // Keeps the division below valid when all points coincide.
    const float length = std::max(spine.back().v, 1e-6f);
    for (SpinePoint& point : spine)
        point.v /= length;
    return spine;
}

/// Appends the points after `first`, up to `last`, that keep the line within the tolerance (Douglas and Peucker).
void simplify(const Spine& spine, std::size_t first, std::size_t last, float tolerance, Spine& kept) {
    const vec4 start = spine[first].numbers;
    const vec4 chord = spine[last].numbers - start;
    std::size_t worst = first;
    float worstError = tolerance;
    for (std::size_t i = first + 1; i < last; ++i) {
        const vec4 offset = spine[i].numbers - start;
        // The lower limit covers a chord of no length, as on a line that returns to its start; the
        // error is then the distance from that start.
        const float along = glm::clamp(glm::dot(offset, chord) / std::max(glm::dot(chord, chord), 1e-12f), 0.f, 1.f);
        if (const float error = glm::length(offset - chord * along); error > worstError) {
            worst = i;
            worstError = error;
        }
    }
    // Nothing strays beyond the tolerance, so the chord replaces all points between. For (0,0),
    // (1,.3), (2,0) the error is .3: tolerance .5 drops the middle point, .1 keeps it.
    if (worst == first) {
        kept.push_back(spine[last]);
        return;
    }
    // The first half must go before the second, since each call appends its own last point and the
    // order of `kept` is the order of the line.
    simplify(spine, first, worst, tolerance, kept);
    simplify(spine, worst, last, tolerance, kept);
}

} // namespace

int thinned(const ShapeCall& call, float count) {
    const int written = static_cast<int>(std::lround(count));
    if (written < 1 || written > kMostSteps)
        call.statement.fail(fmt::format("sides and steps go from 1 to {}", kMostSteps));
    if (!call.variables.far || call.statement.has("pattern"))
        return written;
    // At the far level 20 becomes 10, 8 becomes 6, and 4 stays 4.
    return std::max(written / 2, std::min(written, kFewestThinned));
}

Spine readSpine(const ShapeCall& call, std::size_t firstValue, int width) {
    const Statement& statement = call.statement;
    Spine spine = statement.has("steps") ? fromFormula(call, firstValue, width) : fromPoints(call, firstValue, width);
    const bool everyPointCounts = statement.has("blend") || statement.has("warp") || statement.has("swell") ||
                                  statement.has("rough") || statement.has("twist");
    if (statement.has("pattern") || (everyPointCounts && !call.variables.far))
        return spine;
    // A thin shape keeps its widest point, however coarse the tolerance, or nothing would be left of it.
    float girth = 0;
    for (const SpinePoint& point : spine)
        girth = std::max(girth, std::abs(point.numbers[width == 2 ? 0 : 3]));
    // simplify never adds its first point, so it is put in here. The points kept retain their v.
    // With radii 0, .1, 0 on a straight line, the limit of .07 saves the middle point, which is .1
    // off.
    Spine kept{spine.front()};
    simplify(spine, 0, spine.size() - 1, std::min(call.localTolerance(), girth * .7f), kept);
    return kept;
}

} // namespace tess
