/*
 * Exposes the beginner's guide as state keys: the open step, the finished steps and the point to
 * press next.
 */
#include "economy/AllDataMgr.h"
#include "engine/ui/RectTransform.h"
#include "guide/NoviceGuideMgr.h"
#include "play/Commands.h"
#include "play/Pointer.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace tess {
namespace {

// An empty array, not null, while there is no progress object.
Json completedSteps() {
    const Shared<UserGuideInfo>& progress = AllDataMgr::getInst().curUserGuideInfo;
    return progress ? Json(progress->completeGuideList) : Json::array();
}

// Null while the finger has no target. The centre is flipped into the coordinates that pointer
// commands are written in.
Json fingerPoint() {
    const Node* target = NoviceGuideMgr::getInst().fingerTarget();
    if (!target)
        return nullptr;
    const Vec2 point = flipped(target->require<RectTransform>().screenRect().center());
    return {std::lround(point.x), std::lround(point.y)};
}

const StateKeys kKeys{
    {"guideStep", []() -> Json { return NoviceGuideMgr::getInst().openStepId(); }},
    {"guideDone", completedSteps},
    {"finger", fingerPoint},
};

} // namespace
} // namespace tess
