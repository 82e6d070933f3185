/*
 * Reads the game-wide allAnimSpeed once, at start, so a later change to it does not reach this
 * animation.
 */
#include "world/scripts/SetAnimSpeedTool.h"

#include "engine/animation/Animation.h"
#include "framework/GameMgr.h"

namespace tess {

TESS_COMPONENT(SetAnimSpeedTool);

void SetAnimSpeedTool::start() {
    if (auto* animation = node().getInChildren<Animation>())
        animation->setSpeed(GameMgr::getInst().allAnimSpeed);
}

} // namespace tess
