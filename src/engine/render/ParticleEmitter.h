#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"

#include <optional>

namespace tess {

class Mesh;

/// Particles that play from the moment it is enabled, in its node's space. Each one's place is a function of the time,
/// worked out only for drawing: an emitter has no update, and takes none of the game's random numbers. Emitters that
/// share a material (one with the shader "Particle") share a draw call.
///
/// An attribute with two numbers is a range that each particle picks from.
class ParticleEmitter : public Renderer {
public:
    struct Particle {
        Vec3 position;
        float size;
        Color color;
    };

    static void describe(Attributes& attributes);

    /// Starts again.
    void play();
    /// A particle as it is now, in the node's space; nothing before its birth and after its death.
    std::optional<Particle> particle(int index) const;

    void onEnable() override;
    void collect(RenderQueue& queue) override;

private:
    /// Moves a point of the world to its copy in the tile before the camera, and returns how far inside it lies.
    float wrapIntoTile(Vec3& position, const RenderQueue& queue) const;

    int count_ = 20;
    /// A looping emitter is always full: each particle is born again as it dies.
    bool loop_ = false;
    /// Seconds from the start to a particle's birth.
    Vec2 delay_{0};
    Vec2 lifetime_{1};

    /// Particles are born within this half size of the origin, and this far out along their direction.
    Vec3 box_{0};
    Vec2 radius_{0};
    /// Weighs the random direction by axis: "1 0 1" makes a ring.
    Vec3 directions_{1};
    /// Along that direction. It dies away at the rate of the drag.
    Vec2 speed_{0};
    float drag_ = 0;
    /// Shared by all particles, and not slowed.
    Vec3 velocity_{0};
    /// Degrees a second about the y axis.
    float swirl_ = 0;
    float wobble_ = 0;

    Vec2 size_{0.1f};
    /// The size at death, as a multiple of that at birth.
    float growth_ = 1;
    /// Each particle takes a blend of the two.
    Color color_;
    Color otherColor_;
    /// The shares of its life over which it fades in, and out.
    Vec2 fade_{0.1f, 0.4f};

    /// If not 0, the emitter repeats over the ground at this distance, and one tile before the camera is drawn.
    float tile_ = 0;

    std::shared_ptr<Mesh> quad_;
    double startTime_ = 0;
    std::uint64_t seed_ = 0;
};

} // namespace tess
