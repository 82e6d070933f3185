#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace tess {

/// A seeded stream of random numbers that is the same with every compiler and standard library, so that a run can be
/// replayed. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// 64 random bits, for example to seed another stream.
    std::uint64_t bits();

    /// From `from` up to but excluding `to`; `from` itself when the two are equal. `to` may lie below `from`.
    int range(int from, int to);
    /// Between the two bounds, in either order.
    float range(float from, float to);
    /// In [0, 1).
    float value();

    glm::vec2 insideUnitCircle();
    glm::vec3 insideUnitSphere();
    glm::vec3 onUnitSphere();

private:
    std::uint64_t state_;
};

/// The current platform's stream, for the main thread. What runs only when a frame is drawn needs a stream of its own,
/// or taking a screenshot would change the game.
Random& rng();

} // namespace tess
