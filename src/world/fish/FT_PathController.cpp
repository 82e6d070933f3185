/*
 * Hands out random points for school leaders to swim to, preferring one at least 15 away and other
 * than the current target, and settles for less when the draws fail.
 */
#include "world/fish/FT_PathController.h"

#include "platform/Random.h"

namespace tess {
namespace {

constexpr float kFarEnough = 15;
constexpr int kDraws = 16;
constexpr int kSearches = 64;

} // namespace

TESS_COMPONENT(FT_PathController);
TESS_COMPONENT(FT_PathItem);

void FT_PathController::Init() {
    for (FT_PathItem* item : node().getAllInChildren<FT_PathItem>())
        AddPos(*item);
}

FT_PathItem* FT_PathController::getRandom(const Node& followTr) const {
    FT_PathItem* item = nullptr;
    for (int draw = 0; draw < kDraws && !fT_PathItemLst.empty(); ++draw) {
        item = &*fT_PathItemLst[rng().range(0, static_cast<int>(fT_PathItemLst.size()))];
        if (glm::distance(item->node().position(), followTr.position()) >= kFarEnough)
            break;
    }
    // After 16 near draws the last one is returned all the same; null means that there are no
    // points.
    return item;
}

FT_PathItem* FT_PathController::getRandomPathItem(const Node* curTarget, const Node& followTr) const {
    for (int search = 0; search < kSearches; ++search)
        if (FT_PathItem* item = getRandom(followTr); !item || &item->node() != curTarget)
            return item;
    // The target is the only far point, or the only point.
    for (const Handle<FT_PathItem>& item : fT_PathItemLst)
        if (&item->node() != curTarget)
            return item.get();
    // Reached only when each point in the list is the target, so the list is not empty: an empty
    // one has already returned null at the first search.
    return fT_PathItemLst.front().get();
}

} // namespace tess
