/*
 * Flies a copy of the template picture to the knapsack node and makes that node hop on arrival.
 * awake has to run before the first flight, as it finds the target and records where it rests.
 * Several flights may overlap, and they share the one target.
 */
#include "screens/main/flights/RFly_Knapsack.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/TweenerUtils.h"
#include "screens/panels/shop/BundleItem.h"

namespace tess {

TESS_COMPONENT(RFly_Knapsack);

void RFly_Knapsack::awake() {
    targetTr = node().child("Tr_Knapsack");
    restingPlace = targetTr->localPosition();
}

void RFly_Knapsack::fly(int itemId, Vec3 startPos) {
    // An unknown item id flies nothing and leaves the node's active state as it was.
    const Shared<KnapsackInfo> item = ResourcesMgr::getInst().getKnapsackInfo(itemId);
    if (!item)
        return;
    node().setActive(true);
    Node& picture = instantiate(node().child("Knapsack"), &node());
    picture.require<Image>().setSprite(BundleItem{item}.icon());
    TweenerUtils::PlayExploreUI2(picture, startPos, targetTr->position(), [this] { hop(); });
}

void RFly_Knapsack::hop() const {
    constexpr int kVibrato = 4;
    constexpr float kElasticity = 0.5F;
    constexpr Vec3 kHop{0, 40, 0};
    constexpr float kHopSeconds = 0.4F;
    constexpr Vec3 kSwell{0.5F, 0.5F, 0};
    constexpr float kSwellSeconds = 0.3F;
    constexpr float kSwellDelay = 0.1F;

    // An item may arrive during the hop of the one before. Stopping that hop and restoring
    // position and scale keeps the new punches from starting at a displaced pose, which would let
    // the knapsack drift.
    tweens::kill(*targetTr);
    targetTr->setLocalPosition(restingPlace);
    targetTr->setLocalScale(1);
    tweens::punchPosition(*targetTr, kHop, kHopSeconds, kVibrato, kElasticity);
    tweens::punchScale(*targetTr, kSwell, kSwellSeconds, kVibrato, kElasticity).delay(kSwellDelay);
}

} // namespace tess
