/*
 * Simulates short-lived particles and draws them as sprites. Each update moves the living, emits
 * what the rate and a waiting burst call for, and then drops the expired; paint only reads the
 * result. Positions are kept in canvas units apart from the node, and are scaled to world units
 * when painted.
 */
#include "engine/ui/Sparkles.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/draw/Painter.h"

namespace tess {

TESS_COMPONENT(Sparkles);

void Sparkles::describe(Attributes& attributes) {
    Graphic::describe(attributes);
    attributes.add("sprite", &Sparkles::sprite_);
    attributes.add("rate", &Sparkles::rate_);
    attributes.add("burst", &Sparkles::burst_);
    attributes.add("lifetime", &Sparkles::lifetime_);
    attributes.add("speed", &Sparkles::speed_);
    attributes.add("particleSize", &Sparkles::particleSize_);
    attributes.add("spin", &Sparkles::spin_);
    attributes.add("gravity", &Sparkles::gravity_);
    attributes.add("drag", &Sparkles::drag_);
}

void Sparkles::onEnable() {
    particles_.clear();
    // The burst waits for the update, since a node is usually put in its place just after it is shown.
    burstDue_ = true;
    // The slot sets apart components that are enabled in the same frame, which would otherwise
    // tend to sparkle alike.
    seed_ += static_cast<std::uint32_t>(Time::frame()) + objectId().slot;
}

float Sparkles::between(float low, float high) {
    constexpr std::uint32_t kMultiplier = 747796405;
    constexpr std::uint32_t kIncrement = 2891336453;
    // The arithmetic wraps at 32 bits on purpose. Scaling by 2 to the power of -32 then gives a
    // share from 0 to 1, and rounding to float can make it exactly 1, so high itself may come out.
    seed_ = seed_ * kMultiplier + kIncrement;
    return lerp(low, high, std::ldexp(static_cast<float>(seed_), -32));
}

void Sparkles::emit(int count) {
    const Rect area = rectTransform().rect();
    for (int i = 0; i < count; ++i) {
        const Vec3 birth{between(area.min.x, area.max.x), between(area.min.y, area.max.y), 0};
        const float heading = between(0, 2 * kPi);
        particles_.push_back({.position = node().transformPoint(birth) / CanvasSpace::kWorldUnitsPerUnit,
                              .velocity = Vec2(std::cos(heading), std::sin(heading)) * between(speed_ / 2, speed_),
                              .size = between(particleSize_ / 2, particleSize_),
                              .angle = spin_ == 0 ? 0 : between(0, 360),
                              .spin = std::copysign(between(spin_ / 2, spin_), heading - kPi),
                              .lifetime = between(lifetime_ / 2, lifetime_)});
    }
}

void Sparkles::update() {
    const float seconds = Time::delta();
    for (Particle& particle : particles_) {
        // The exponential makes drag take the same share of speed over a second at any frame rate,
        // and it can never reverse the motion as a plain subtraction could.
        particle.velocity = (particle.velocity + gravity_ * seconds) * std::exp(-drag_ * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    owed_ += rate_ * seconds;
    // Only whole particles are born, and the fraction is carried over. At 0.4 a frame the debt
    // runs 0.4, 0.8, 1.2: the third frame emits one and keeps 0.2. Emitting after the loop above
    // leaves newborns at their birthplace with age 0.
    emit(static_cast<int>(owed_) + (std::exchange(burstDue_, false) ? burst_ : 0));
    owed_ -= std::floor(owed_);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void Sparkles::paint(Painter& painter) {
    constexpr float kGrowingShare = 0.15f;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        // The first factor starts at half size and reaches full size at 15% of the life, while the
        // second shrinks it slowly towards half at the end. The last argument below fades
        // likewise, and is still 0.75 at half life.
        const float size = particle.size * lerp(0.5f, 1.0f, life / kGrowingShare) * (1 - life * life / 2);
        painter.particle(sprite_.get(), particle.position * CanvasSpace::kWorldUnitsPerUnit,
                         size * CanvasSpace::kWorldUnitsPerUnit, particle.angle, 1 - life * life);
    }
}

} // namespace tess
