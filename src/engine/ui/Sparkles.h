#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace tess {

/// Particles among the widgets, drawn in their order and batch: a burst when it is enabled, then a steady rate, born
/// anywhere in its rectangle. They stay where they were born when the node moves on, which makes a trail. Lengths are
/// canvas units; it uses none of the game's random numbers.
class Sparkles : public Graphic {
public:
    Sparkles() : Graphic(false) {}
    static void describe(Attributes& attributes);

    void emit(int count);
    void setRate(float perSecond) { rate_ = perSecond; }

    bool staysInRect() const override { return false; }
    void paint(Painter& painter) override;
    void onEnable() override;
    void update() override;

private:
    struct Particle {
        /// From the canvas's centre.
        Vec2 position;
        Vec2 velocity;
        float size = 0;
        float angle = 0;
        float spin = 0;
        float age = 0;
        float lifetime = 0;
    };

    float between(float low, float high);

    SpritePtr sprite_;
    float rate_ = 0;
    int burst_ = 0;
    // Each particle gets between half of these four and all.
    float lifetime_ = 0.8f;
    float speed_ = 120;
    float particleSize_ = 40;
    float spin_ = 0;
    Vec2 gravity_;
    float drag_ = 0;

    std::vector<Particle> particles_;
    float owed_ = 0;
    bool burstDue_ = false;
    std::uint32_t seed_ = 0;
};

} // namespace tess
