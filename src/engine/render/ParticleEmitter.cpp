/*
 * Works out each particle from the clock and a seed, with no state kept per particle. play() sets
 * the start time and the seed. collect() then asks particle() for each index, moves what is alive
 * into the world and queues a quad for what the view sees. particle() builds its random stream
 * afresh on every call, so calls at the same time give the same particle, whichever camera is
 * being drawn.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "platform/Random.h"

#include <bit>

namespace tess {
namespace {

constexpr float kShortestLife = 0.01f;
constexpr float kWobbleRate = 2.2f;
/// How far before the camera the middle of a tile lies, and how wide the rim is in which it fades, in tiles.
constexpr float kTileLead = 0.4f;
constexpr float kTileRim = 0.2f;

// Equal arguments give an equal stream, which keeps a particle's choices steady from frame to
// frame. A negative number wraps to a large unsigned one and still names one stream.
Random streamOf(std::uint64_t seed, std::uint64_t number) {
    return Random(Random(seed + number).bits());
}

float pick(Random& random, Vec2 range) {
    return random.range(range.x, range.y);
}

// Rises from 0 to 1 over the length, then stays at 1. A length of 0 returns 1 before the division
// is reached, so it means no fade.
float ramp(float distance, float length) {
    return distance >= length ? 1 : distance / length;
}

} // namespace

TESS_COMPONENT(ParticleEmitter);

void ParticleEmitter::describe(Attributes& attributes) {
    // Brings in "material" and "materials", without which collect() would have nothing to draw
    // with.
    Renderer::describe(attributes);
    attributes.add("count", &ParticleEmitter::count_);
    attributes.add("loop", &ParticleEmitter::loop_);
    attributes.add("delay", &ParticleEmitter::delay_);
    attributes.add("lifetime", &ParticleEmitter::lifetime_);
    attributes.add("box", &ParticleEmitter::box_);
    attributes.add("radius", &ParticleEmitter::radius_);
    attributes.add("directions", &ParticleEmitter::directions_);
    attributes.add("speed", &ParticleEmitter::speed_);
    attributes.add("drag", &ParticleEmitter::drag_);
    attributes.add("velocity", &ParticleEmitter::velocity_);
    attributes.add("swirl", &ParticleEmitter::swirl_);
    attributes.add("wobble", &ParticleEmitter::wobble_);
    attributes.add("size", &ParticleEmitter::size_);
    attributes.add("growth", &ParticleEmitter::growth_);
    attributes.add("color", &ParticleEmitter::color_);
    attributes.add("otherColor", &ParticleEmitter::otherColor_);
    attributes.add("fade", &ParticleEmitter::fade_);
    attributes.add("tile", &ParticleEmitter::tile_);
}

void ParticleEmitter::play() {
    startTime_ = Time::now();
    // The phase moves on at each call, so emitters started at the same moment do not play alike.
    seed_ = Random(std::bit_cast<std::uint32_t>(renderSystem().newPhase())).bits();
}

// The order of the picks is part of the result: one put in the middle changes those after it.
std::optional<ParticleEmitter::Particle> ParticleEmitter::particle(int index) const {
    Random random = streamOf(seed_, index);
    const float lifetime = std::max(pick(random, lifetime_), kShortestLife);
    double lives = (Time::now() - startTime_ - pick(random, delay_)) / lifetime;
    if (loop_) {
        // Lifetime and delay come from the particle's own stream and hold for all its lives; the
        // rest is picked anew in each life. With a lifetime of 2, no delay and an offset of 0.5,
        // second 4 gives 2.5: life number 2, half over, at age 1.
        lives += random.value();
        random = streamOf(random.bits(), static_cast<std::int64_t>(std::floor(lives)));
    } else if (lives < 0 || lives >= 1) {
        return std::nullopt;
    }
    const auto progress = static_cast<float>(glm::fract(lives));
    const float age = progress * lifetime;

    Vec3 position;
    for (int axis = 0; axis < 3; ++axis)
        position[axis] = random.range(-box_[axis], box_[axis]);
    const Vec3 direction = normalized(random.onUnitSphere() * directions_);
    position += direction * pick(random, radius_);
    // The distance covered at a speed that decays by exp(-drag * t). With speed 3 and drag 2 it
    // approaches 1.5. Without drag the formula would divide by zero, so the age itself is used.
    position += direction * pick(random, speed_) * (drag_ > 0 ? (1 - std::exp(-drag_ * age)) / drag_ : age);
    // Comes before the velocity and the wobble, so these are not turned with it.
    if (swirl_ != 0)
        position = angleAxis(swirl_ * age, kUp) * position;
    const float wave = age * kWobbleRate + random.range(0.0f, 2 * kPi);
    position += velocity_ * age + Vec3(std::sin(wave), 0, std::cos(wave)) * wobble_;

    const float size = pick(random, size_) * lerp(1.0f, growth_, progress);
    Color color = lerp(color_, otherColor_, random.value());
    // With the fades 0.1 and 0.4, a progress of 0.8 is past the first ramp and gives 0.2 / 0.4, so
    // half the alpha.
    color.a *= ramp(progress, fade_.x) * ramp(1 - progress, fade_.y);
    return Particle{position, size, color};
}

void ParticleEmitter::onEnable() {
    Renderer::onEnable();
    quad_ = Mesh::load("Quad");
    play();
}

void ParticleEmitter::collect(RenderQueue& queue) {
    const Material* look = material().get();
    const Mat4& toWorld = node().localToWorld();
    // Particles take their scale from the node's x axis alone.
    const float scale = glm::length(toWorld[0]);
    for (int i = 0; look && i < count_; ++i) {
        std::optional<Particle> live = particle(i);
        if (!live)
            continue;
        Vec3 position = transformPoint(toWorld, live->position);
        // Must come before the view test, which has to judge the copy that is drawn.
        if (tile_ > 0)
            live->color.a *= wrapIntoTile(position, queue);
        const float size = live->size * scale;
        if (queue.view().sees({position, size}))
            queue.add(*quad_, 0, *look,
                      {.rows = {{{size, 0, 0, position.x}, {0, size, 0, position.y}, {0, 0, size, position.z}}},
                       .tint = toPixel(live->color.toVec4()),
                       .phase = static_cast<float>(i)});
    }
}

float ParticleEmitter::wrapIntoTile(Vec3& position, const RenderQueue& queue) const {
    const Vec3 middle = queue.view().eye + queue.view().axes[2] * tile_ * kTileLead;
    float inside = 1;
    for (const int axis : {0, 2}) {
        // Shifts the point by whole tiles, so it stays put in the world while the camera moves,
        // until it jumps to the opposite edge, where the rim has faded it out. With a tile of 10
        // and the middle at 0, 14 gives an offset of 0.4: it lands at 4, with 0.1 / 0.2, so half,
        // of its alpha.
        const float offset = glm::fract((position[axis] - middle[axis]) / tile_ + 0.5f) - 0.5f;
        position[axis] = middle[axis] + offset * tile_;
        inside *= ramp(0.5f - std::abs(offset), kTileRim);
    }
    return inside;
}

} // namespace tess
