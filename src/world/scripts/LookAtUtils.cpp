/*
 * Turns one node towards another, at once or by a tween. With either node null nothing happens and
 * onComplete is never called. The target's position is read once, at the call, so a tween does not
 * follow a target that moves on.
 */
#include "world/scripts/LookAtUtils.h"

#include "engine/animation/Tweens.h"

namespace tess::LookAtUtils {
namespace {

// Dropping y keeps the turn level: an offset of (3, 5, 4) becomes (3, 0, 4).
Quat levelLook(const Node& owner, const Node& target) {
    return lookRotation((target.position() - owner.position()) * Vec3(1, 0, 1));
}

} // namespace

void LookAtTargetLerp(Node* owner, const Node* target, float seconds, std::function<void()> onComplete) {
    if (owner && target)
        tweens::rotateTo(*owner, lookRotation(target->position() - owner->position()), seconds)
            .onComplete(std::move(onComplete));
}

void LookAtTarget2DLerp(Node* owner, const Node* target, float seconds, std::function<void()> onComplete) {
    if (owner && target)
        tweens::rotateTo(*owner, levelLook(*owner, *target), seconds).onComplete(std::move(onComplete));
}

void LookAtTarget2D(Node* owner, const Node* target) {
    if (owner && target)
        owner->setRotation(levelLook(*owner, *target));
}

} // namespace tess::LookAtUtils
