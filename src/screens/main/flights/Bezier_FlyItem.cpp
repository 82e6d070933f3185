/*
 * Moves a node along a chain of cubic Bézier curves while a separate routine times its swelling
 * and disappearance. Init starts both, and neither waits for the other, so speed and deltatime
 * must be tuned together. With the defaults one curve takes 50 / 50 = 1 second, the swelling
 * starts at 0.8 and the node is deactivated at about 1.3.
 */
#include "screens/main/flights/Bezier_FlyItem.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Attributes.h"

namespace tess {

TESS_COMPONENT(Bezier_FlyItem);

void Bezier_FlyItem::describe(Attributes& attributes) {
    attributes.add("controlPoints", &Bezier_FlyItem::controlPoints);
    attributes.add("speed", &Bezier_FlyItem::speed);
    attributes.add("deltatime", &Bezier_FlyItem::deltatime);
}

void Bezier_FlyItem::Init(std::function<void()> overCallback) {
    constexpr float kStepsACurve = 50;
    const std::size_t curveCount = controlPoints.size() / 3;
    const auto length = static_cast<float>(curveCount);
    node().setPosition(pointAt(0));
    node().setActive(true);
    tweens::over(node(), length * kStepsACurve / speed, [this, length](float share) {
        node().setPosition(pointAt(share * length));
    }).ease(Ease::Linear);
    startRoutine(pulse(std::move(overCallback)));
}

// Neighbouring curves share an end point, so curve k uses points 3k to 3k + 3, and at least four
// points are needed. With seven points, 1.25 means curve 1 at t = 0.25, over points 3 to 6. At the
// very end, 2, std::min keeps curve 1 with t = 1, which lands on point 6.
Vec3 Bezier_FlyItem::pointAt(float curves) const {
    const std::size_t curve = std::min(static_cast<std::size_t>(curves), controlPoints.size() / 3 - 1);
    const auto point = [&](std::size_t index) { return controlPoints.at(3 * curve + index)->position(); };
    const float t = curves - static_cast<float>(curve);
    const float u = 1 - t;
    return u * u * u * point(0) + 3 * u * u * t * point(1) + 3 * u * t * t * point(2) + t * t * t * point(3);
}

Routine Bezier_FlyItem::pulse(std::function<void()> overCallback) {
    constexpr float kSwollen = 1.3F;
    constexpr float kScaleSeconds = 0.2F;
    constexpr float kSwollenSeconds = 0.3F;

    co_await seconds(deltatime);
    tweens::scaleTo(node(), kSwollen, kScaleSeconds);
    overCallback();
    co_await seconds(kSwollenSeconds);
    tweens::scaleTo(node(), 1, kScaleSeconds);
    co_await seconds(kScaleSeconds);
    node().setActive(false);
}

} // namespace tess
