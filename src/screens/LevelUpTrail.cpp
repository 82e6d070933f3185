/*
 * Flies a copy of a hidden pattern node along a Bezier curve in fixed steps. The launch fills in
 * the copy's curve and callback, each step moves and turns it, and the arrival swaps the head for
 * a last burst of sparkles before the node goes.
 */
#include "screens/LevelUpTrail.h"

#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sparkles.h"
#include "world/geometry/Tools.h"

#include <cmath>

namespace tess {
namespace {

constexpr float kFlightTime = 1;
/// For the last sparkles to die away.
constexpr float kLingerTime = 0.5F;
constexpr float kArrivalDistance = 0.1F;
constexpr int kArrivalSparkles = 10;

} // namespace

TESS_COMPONENT(LevelUpTrail);

Node& LevelUpTrail::launch(const Node& from, const Node& to, std::function<void()> onArrival) const {
    Node& copy = instantiate(node(), node().parent());
    auto& trail = copy.require<LevelUpTrail>();
    trail.startPos = from.position();
    trail.endPos = to.position();
    trail.middlePos = Tools::RandomMiddlePos(trail.startPos, trail.endPos);
    trail.onArrive = std::move(onArrival);
    copy.setPosition(trail.startPos);
    // Activated last, when the curve and the callback are already in place.
    copy.setActive(true);
    return copy;
}

void LevelUpTrail::fixedUpdate() {
    if (hasArrived)
        return;
    const Vec3 before = node().position();
    // Tested before moving, so a flight shorter than 0.1 arrives at its first step.
    if (elapsed >= kFlightTime || glm::distance(before, endPos) < kArrivalDistance)
        return arrive();

    // The cap keeps the curve parameter within 1: from 0.99, a step of 0.02 gives 1, not 1.01, and
    // the next call arrives.
    elapsed = std::min(elapsed + Time::kFixedStep, kFlightTime);
    node().setPosition(Tools::Bezier(startPos, middlePos, endPos, elapsed / kFlightTime));
    const Vec3 step = node().position() - before;
    node().setEulerAngles({0, 0, glm::degrees(std::atan2(step.y, step.x))});
}

void LevelUpTrail::arrive() {
    hasArrived = true;
    node().child("Head").setActive(false);
    auto& tail = node().child<Sparkles>("Tail");
    tail.setRate(0);
    tail.emit(kArrivalSparkles);
    // The delay leaves the node alive for the callback below and for the sparkles.
    node().destroy(kLingerTime);
    if (onArrive)
        onArrive();
}

} // namespace tess
