/*
 * Renders a sculpture to a square picture with a small software rasteriser. project turns, lights
 * and scales the vertices into corners, fill draws the triangles against a depth buffer, and
 * portray averages the oversized result down, which smooths the edges. fill checks no bounds: it
 * relies on project having fitted all corners into the picture.
 */
#include "bake/models/output/Portrait.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace tess {

namespace {

using glm::vec2;
using glm::vec3;

// Per side, so nine samples make a pixel.
constexpr int kSupersampling = 3;
/// The share of the picture that the sculpture fills, which leaves room for an outline.
constexpr float kFill = .93f;
/// The eye's distance, in diagonals of the sculpture.
constexpr float kDistance = 1.7f;

/// A vertex on the picture. Its z grows towards the eye.
struct Corner {
    // x and y are in pixels with y downwards, and z is one over the distance from the eye.
    vec3 place;
    vec3 colour;
};

/// Warm sun over the left shoulder and blue-violet ambient light. The normal is turned as if the eye were on +z.
vec3 lit(const Sculpture::Vertex& vertex, vec3 normal, vec3 toEye) {
    constexpr vec3 kToSun{-.42f, .68f, .6f};
    // Light wraps past the edge of shade: a face square to the sun reaches 1, one side-on to it
    // still gets .28, and it fades out a little beyond that.
    const float sun = glm::clamp(glm::dot(normal, kToSun) * .75f + .28f, 0.f, 1.f);
    const vec3 ambient = glm::mix(vec3(.54f, .56f, .8f), vec3(.58f, .66f, .8f), normal.y * .5f + .5f);
    const vec3 light = glm::mix(ambient + vec3(.56f, .45f, .24f) * sun, vec3(1.08f), vertex.glow);
    // Brightens surfaces seen edge-on, but not those facing almost straight up.
    const float rim = std::pow(1 - std::abs(glm::dot(normal, toEye)), 3.f) * (normal.y < .95f ? 1.f : 0.f);
    const float glint = std::pow(std::max(glm::dot(normal, glm::normalize(kToSun + toEye)), 0.f), 20.f) * vertex.gloss;
    return glm::min(vertex.colour * light + vec3(.08f, .17f, .19f) * rim + glint * .5f, 1.f);
}

std::vector<Corner> project(const Sculpture& sculpture, vec2 view, float side) {
    const Sculpture::Bounds bounds = sculpture.bounds();
    const glm::mat3 yaw(glm::rotate(glm::mat4(1), glm::radians(-view.x), {0, 1, 0}));
    const glm::mat3 pitch(glm::rotate(glm::mat4(1), glm::radians(view.y), {1, 0, 0}));
    // A vector on the left multiplies by the transpose, which undoes the pitch. The eye's
    // direction thus lands in the space of the normals, which are only yawed.
    const vec3 toEye = vec3(0, 0, 1) * pitch;
    const float distance = glm::length(bounds.size()) * kDistance;
    std::vector<Corner> corners;
    Sculpture::Bounds frame;
    for (const Sculpture::Vertex& vertex : sculpture.vertices) {
        const vec3 seen = pitch * (yaw * (vertex.position - bounds.centre()));
        // Dividing by depth gives the perspective. One over the depth, unlike the depth itself,
        // varies evenly across a flat triangle on the picture, so fill can blend it linearly.
        corners.push_back({vec3(seen.x, -seen.y, 1) / (distance - seen.z), lit(vertex, yaw * vertex.normal, toEye)});
        frame.include(corners.back().place);
    }
    // The longer side decides: on 300 pixels it takes 279, centred at 150.
    const float scale = side * kFill / std::max(frame.size().x, frame.size().y);
    for (Corner& corner : corners)
        corner.place = vec3(vec2(corner.place - frame.centre()) * scale + side / 2, corner.place.z);
    return corners;
}

float edge(vec2 a, vec2 b, vec2 point) {
    return (b.y - a.y) * (point.x - a.x) - (b.x - a.x) * (point.y - a.y);
}

void fill(Picture& picture, std::vector<float>& nearness, const Corner& a, const Corner& b, const Corner& c) {
    const float area = edge(a.place, b.place, c.place);
    // Drops triangles without area and those that run clockwise on the picture, which face away.
    if (area <= 0)
        return;
    const glm::ivec2 low(glm::min(a.place, glm::min(b.place, c.place)));
    const glm::ivec2 high(glm::max(a.place, glm::max(b.place, c.place)));
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const vec2 point = vec2(x, y) + .5f;
            // Each share belongs to the corner opposite its edge. Together they make up the area,
            // so dividing by it lets them sum to 1.
            vec3 share(edge(b.place, c.place, point), edge(c.place, a.place, point), edge(a.place, b.place, point));
            if (share.x < 0 || share.y < 0 || share.z < 0)
                continue;
            share /= area;
            const float z = glm::dot(share, vec3(a.place.z, b.place.z, c.place.z));
            // The buffer starts at zero and z is positive, so the first triangle on a pixel lands
            // and a later one must be nearer.
            if (float& nearest = nearness[y * picture.width + x]; z > nearest) {
                nearest = z;
                picture.at(x, y) = {a.colour * share.x + b.colour * share.y + c.colour * share.z, 1};
            }
        }
    }
}

} // namespace

Picture portray(const Sculpture& sculpture, vec2 view, int side) {
    Picture picture(side * kSupersampling, side * kSupersampling);
    std::vector<float> nearness(picture.pixels.size());
    const std::vector<Corner> corners = project(sculpture, view, static_cast<float>(picture.width));
    const std::vector<std::uint32_t>& indices = sculpture.indices;
    for (std::size_t i = 0; i < indices.size(); i += 3)
        fill(picture, nearness, corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]);
    return picture.shrunk(kSupersampling);
}

} // namespace tess
