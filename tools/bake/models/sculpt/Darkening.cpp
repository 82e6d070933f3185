#include "bake/models/sculpt/Darkening.h"

#include <algorithm>

namespace tess {

namespace {

using glm::vec3;

constexpr int kCellsAcross = 56;
constexpr int kRays = 32;
/// In cells. Rays start clear of the surface they leave.
constexpr float kClearance = 1.3f;
constexpr int kReach = 12;
constexpr float kInset = .6f;
constexpr vec3 kShade{.72f, .6f, .84f};
/// Light that bounces about a hollow takes on its colour, which keeps shadows from going muddy.
constexpr float kBounce = .45f;

/// The cells of a coarse grid that the sculpture's surface passes through.
class Occupancy {
public:
    explicit Occupancy(const Sculpture& sculpture) : filled_(std::size_t{kCellsAcross} * kCellsAcross * kCellsAcross) {
        const Sculpture::Bounds bounds = sculpture.bounds();
        cell_ = std::max({bounds.size().x, bounds.size().y, bounds.size().z, 1e-3f}) / (kCellsAcross - 1);
        origin_ = bounds.low - cell_ / 2;
        const auto corner = [&](std::size_t i) { return sculpture.vertices[sculpture.indices[i]].position; };
        for (std::size_t i = 0; i < sculpture.indices.size(); i += 3)
            fill(corner(i), corner(i + 1) - corner(i), corner(i + 2) - corner(i));
    }

    float cell() const { return cell_; }

    bool filled(vec3 point) const {
        const int index = indexOf(point);
        return index >= 0 && filled_[index] != 0;
    }

private:
    int indexOf(vec3 point) const {
        const vec3 place = (point - origin_) / cell_;
        if (std::min({place.x, place.y, place.z}) < 0 || std::max({place.x, place.y, place.z}) >= kCellsAcross)
            return -1;
        const glm::ivec3 cell(place);
        return (cell.z * kCellsAcross + cell.y) * kCellsAcross + cell.x;
    }

    void fill(vec3 corner, vec3 first, vec3 second) {
        const int steps = 1 + static_cast<int>(std::max(glm::length(first), glm::length(second)) * 1.5f / cell_);
        for (int a = 0; a <= steps; ++a)
            for (int b = 0; a + b <= steps; ++b)
                if (const int index = indexOf(corner + (first * vec3(a) + second * vec3(b)) / vec3(steps)); index >= 0)
                    filled_[index] = 1;
    }

    std::vector<std::uint8_t> filled_;
    vec3 origin_;
    float cell_;
};

/// Evenly spread over the sphere.
std::array<vec3, kRays> rayDirections() {
    std::array<vec3, kRays> directions;
    for (int i = 0; i < kRays; ++i) {
        const float y = 1 - (static_cast<float>(i) + .5f) * 2 / kRays;
        const float angle = static_cast<float>(i) * 2.39996f;
        directions[i] = vec3(std::cos(angle), 0, std::sin(angle)) * std::sqrt(1 - y * y) + vec3(0, y, 0);
    }
    return directions;
}

/// From 1 when the ray is stopped at once to 0 when it runs free.
float blockage(const Occupancy& occupancy, vec3 start, vec3 direction, std::optional<float> floor) {
    for (int step = 1; step <= kReach; ++step) {
        const vec3 point = start + direction * (occupancy.cell() * static_cast<float>(step));
        if ((floor && point.y < *floor) || occupancy.filled(point))
            return 1 - static_cast<float>(step * step) / (kReach * kReach * 1.5f);
    }
    return 0;
}

/// A vertex stands for the surface around it, so it is tested some way into its triangles. Otherwise a column whose
/// two ends are buried would be dark all over.
std::vector<vec3> testPoints(const Sculpture& sculpture) {
    std::vector<glm::vec4> sums(sculpture.vertices.size());
    for (std::size_t i = 0; i < sculpture.indices.size(); ++i)
        for (std::size_t corner = i - i % 3; corner < i - i % 3 + 3; ++corner)
            sums[sculpture.indices[i]] += glm::vec4(sculpture.vertices[sculpture.indices[corner]].position, 1);
    std::vector<vec3> points;
    for (std::size_t i = 0; i < sums.size(); ++i)
        points.push_back(glm::mix(sculpture.vertices[i].position, vec3(sums[i]) / sums[i].w, kInset));
    return points;
}

} // namespace

void darken(Sculpture& sculpture, std::optional<float> floor) {
    const Occupancy occupancy(sculpture);
    const std::array<vec3, kRays> directions = rayDirections();
    const std::vector<vec3> points = testPoints(sculpture);
    for (std::size_t i = 0; i < points.size(); ++i) {
        Sculpture::Vertex& vertex = sculpture.vertices[i];
        const vec3 start = points[i] + vertex.normal * occupancy.cell() * kClearance;
        float hidden = 0;
        float total = 0;
        for (const vec3& direction : directions) {
            if (const float weight = glm::dot(direction, vertex.normal); weight > 0) {
                hidden += weight * blockage(occupancy, start, direction, floor);
                total += weight;
            }
        }
        const float shade = glm::smoothstep(.08f, .95f, hidden / total) * (1 - vertex.glow);
        const vec3 colour = glm::clamp(vertex.colour, 0.f, 1.f);
        const vec3 hue = colour / std::max({colour.r, colour.g, colour.b, 1e-3f});
        vertex.colour = colour * glm::mix(vec3(1), kShade * glm::mix(vec3(1), hue, kBounce), shade);
    }
}

} // namespace tess
