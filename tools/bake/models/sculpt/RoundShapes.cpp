/*
 * Builds balls, lathed profiles, tubes and blades as grids of points. Ball, lathe and tube each
 * reduce to a row of hoops, which skin wraps in a closed grid, while the blade lays an open strip
 * across its hoops. All but the ball take their line from readSpine, and hoopsAlong gives a line
 * in space its frames. Side counts follow from the tolerance unless the statement writes them.
 */
#include "bake/models/sculpt/Shapes.h"
#include "bake/models/sculpt/Spine.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>

namespace tess {

namespace {

using glm::vec3;

constexpr float kPi = glm::pi<float>();
constexpr int kMostSides = 24;
/// A profile that turns more sharply than this (a cosine) has an edge there.
constexpr float kCrease = .55f;

/// One cross-section of a round shape.
struct Hoop {
    vec3 centre;
    float radius = 0;
    float v = 0;
    vec3 front{0, 0, 1};
    vec3 side{1, 0, 0};
};

int sidesFor(const ShapeCall& call, float radius, int fewest) {
    if (call.statement.has("sides"))
        return std::max(3, thinned(call, call.number("sides", 0)));
    const float angle = std::acos(std::max(0.f, 1 - call.localTolerance() / std::max(radius, 1e-6f)));
    return std::clamp(static_cast<int>(std::ceil(kPi / std::max(angle, 1e-3f))), fewest, kMostSides);
}

// The widest hoop decides for all, so `hoops` must not be empty.
int sidesFor(const ShapeCall& call, const std::vector<Hoop>& hoops, int fewest) {
    return sidesFor(call, std::ranges::max(hoops, {}, &Hoop::radius).radius, fewest);
}

float swellAt(const ShapeCall& call, float u, float v) {
    if (!call.statement.has("swell"))
        return 1;
    const Variables::Block block(call.variables);
    call.variables.bind("u", u);
    call.variables.bind("v", v);
    return call.number("swell", 1);
}

Patch skin(const ShapeCall& call, const std::vector<Hoop>& hoops, int sides) {
    const float rough = call.number("rough", 0);
    const Dice roughness = call.variables.dice;
    Patch patch{.faceted = rough > 0};
    // A rough shape is not refined, so the column numbers that key its jitter stay the same at any
    // refinement.
    const int refinement = patch.faceted || call.statement.has("facet") ? 1 : call.variables.refinement;
    // On a hoop of no radius all columns share the key -1 and so the same jitter, which keeps a
    // pole or the centre of a cap in one point.
    patch.addGrid(static_cast<int>(hoops.size()), sides * refinement, true, [&](int row, int column, float u) {
        const Hoop& hoop = hoops[row];
        const vec3 out = hoop.front * std::cos(u * 2 * kPi) + hoop.side * std::sin(u * 2 * kPi);
        // Keyed by v and not by row, so that the two hoops of an edge stay together.
        Dice dice = roughness.derive(static_cast<int>(hoop.v * 1000)).derive(hoop.radius > 1e-5f ? column : -1);
        const vec3 jitter{dice.roll(-rough, rough), dice.roll(-rough, rough), dice.roll(-rough, rough)};
        return Patch::Point{hoop.centre + out * hoop.radius * swellAt(call, u, hoop.v) + jitter, u, hoop.v};
    });
    patch.renumber(1, refinement);
    return patch;
}

vec3 direction(vec3 from, vec3 to) {
    return glm::distance(from, to) > 1e-7f ? glm::normalize(to - from) : vec3(0, 1, 0);
}

/// Hoops square to a line, turning as little as they can from one to the next. `front` starts near the given axis.
std::vector<Hoop> hoopsAlong(const Spine& spine, vec3 front, bool closed) {
    const std::size_t last = spine.size() - 1;
    std::vector<Hoop> hoops;
    for (std::size_t i = 0; i <= last; ++i) {
        const vec3 here = spine[i].numbers;
        vec3 ahead(0);
        // The first and last points of a closed line are taken to coincide, so the neighbour
        // before the first is `last - 1` and the one after the last is 1.
        if (i > 0 || closed)
            ahead += direction(spine[i > 0 ? i - 1 : last - 1].numbers, here);
        if (i < last || closed)
            ahead += direction(here, spine[i < last ? i + 1 : 1].numbers);
        ahead = direction({}, ahead);
        // Close to parallel, the projection below would leave almost nothing to normalise. Cycling
        // the components avoids that: on a line along z, (0,0,1) becomes (0,1,0).
        if (std::abs(glm::dot(front, ahead)) > .98f)
            front = vec3(front.y, front.z, front.x);
        front = glm::normalize(front - ahead * glm::dot(front, ahead));
        hoops.push_back({here, std::max(spine[i].numbers.w, 0.f), spine[i].v, front, glm::cross(ahead, front)});
    }
    return hoops;
}

/// The hoops that close a tube beyond one of its ends (-1 the start, 1 the end), from that end outward.
std::vector<Hoop> capOf(const ShapeCall& call, const Hoop& end, float sign) {
    const auto beyond = [&](float distance, float scale) {
        Hoop hoop = end;
        // Since side is ahead x front, front x side gives back the direction of the line. This
        // needs both at unit length.
        hoop.centre += glm::cross(end.front, end.side) * sign * distance * end.radius;
        hoop.radius *= scale;
        return hoop;
    };
    const bool fine = end.radius > 3 * call.localTolerance();
    if (end.radius <= 0 || call.statement.has("closed") || call.statement.has("open"))
        return {};
    // A flat cap repeats the end hoop to make an edge, then shrinks to its centre.
    if (!call.statement.has("round"))
        return fine || end.radius > .1f ? std::vector{end, beyond(0, 0)} : std::vector<Hoop>{};
    if (sign < 0)
        return {};
    // A fine end of radius 2 gets a hoop of radius 1.4 at a distance of 1.3 and a tip at 1.9; a
    // coarse one gets just a tip at 1.8.
    return fine ? std::vector{beyond(.65f, .7f), beyond(.95f, 0)} : std::vector{beyond(.9f, 0)};
}

} // namespace

// Makes a sphere of the largest radius and squashes it at the end, so swell and jitter are
// squashed with it. By default 5 sides give 3 steps from the bottom pole to the top.
Patch ballShape(const ShapeCall& call) {
    const vec3 radii = call.value(0).vec3();
    const float radius = std::max({radii.x, radii.y, radii.z, 1e-6f});
    const int sides = sidesFor(call, radius, call.variables.far ? 4 : 5);
    const int steps = call.statement.has("steps") ? thinned(call, call.number("steps", 0)) : (sides + 1) / 2;
    std::vector<Hoop> hoops;
    for (int step = 0; step <= steps; ++step) {
        const float v = static_cast<float>(step) / static_cast<float>(steps);
        // The poles get an exact 0, because the sine of a rounded pi is not quite 0.
        hoops.push_back({{0, -std::cos(v * kPi) * radius, 0}, step % steps == 0 ? 0 : std::sin(v * kPi) * radius, v});
    }
    Patch patch = skin(call, hoops, sides);
    for (Patch::Point& point : patch.points)
        point.position *= radii / radius;
    return patch;
}

Patch latheShape(const ShapeCall& call) {
    const Spine profile = readSpine(call, 0, 2);
    const bool hasEdges = !call.statement.has("smooth") && !call.statement.has("steps");
    std::vector<Hoop> hoops;
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const vec3 here = profile[i].numbers;
        hoops.push_back({{0, here.y, 0}, std::max(here.x, 0.f), profile[i].v});
        // A right-angled corner has a cosine of 0, below the limit, so its hoop is doubled. The
        // two ends have no turn to measure.
        if (hasEdges && i > 0 && i + 1 < profile.size() &&
            glm::dot(direction(profile[i - 1].numbers, here), direction(here, profile[i + 1].numbers)) < kCrease)
            hoops.push_back(hoops.back());
    }
    return skin(call, hoops, sidesFor(call, hoops, 4));
}

Patch tubeShape(const ShapeCall& call) {
    std::vector<Hoop> hoops = hoopsAlong(readSpine(call, 0, 4), {0, 0, 1}, call.statement.has("closed"));
    const int sides = sidesFor(call, hoops, call.variables.far ? 3 : 4);
    // Caps come from the end outward, so inserting each at the front leaves the outermost first.
    for (const Hoop& hoop : capOf(call, Hoop(hoops.front()), -1))
        hoops.insert(hoops.begin(), hoop);
    for (const Hoop& hoop : capOf(call, Hoop(hoops.back()), 1))
        hoops.push_back(hoop);
    // Flattening shortens `front`, so it must wait until capOf has used the unit frames.
    const float flat = call.number("flat", 1);
    for (Hoop& hoop : hoops)
        hoop.front *= flat;
    return skin(call, hoops, sides);
}

Patch bladeShape(const ShapeCall& call) {
    const std::vector<Hoop> hoops = hoopsAlong(readSpine(call, 0, 4), {1, 0, 0}, false);
    const float twist = glm::radians(call.number("twist", 0));
    const float fold = call.variables.far ? 0 : call.number("fold", .35f);
    Patch patch{.twoSided = true};
    // The middle column exists only to carry the fold. With fold .35 and radius 2, the edges lie 2
    // to either side and .7 above the middle.
    patch.addGrid(static_cast<int>(hoops.size()), fold != 0 ? 3 : 2, false, [&](int row, int, float u) {
        const Hoop& hoop = hoops[row];
        const glm::vec2 turn(std::cos(twist * hoop.v), std::sin(twist * hoop.v));
        const vec3 across = hoop.front * turn.x + hoop.side * turn.y;
        const vec3 lift = hoop.side * turn.x - hoop.front * turn.y;
        const float offset = u * 2 - 1;
        return Patch::Point{hoop.centre + (across * offset + lift * std::abs(offset) * fold) * hoop.radius, u, hoop.v};
    });
    return patch;
}

} // namespace tess
