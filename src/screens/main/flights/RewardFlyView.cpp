/*
 * Hands each kind of reward to its own child flight and ends them together when the lifetime runs
 * out. Init must come before the coin and diamond flights, because the panel type it stores picks
 * their counter. Start positions go through startOf first.
 */
#include "screens/main/flights/RewardFlyView.h"

#include "framework/GameMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/main/flights/FlyItemUI.h"
#include "screens/main/flights/RFly_Diamond.h"
#include "screens/main/flights/RFly_Knapsack.h"

namespace tess {

TESS_COMPONENT(RewardFlyView);

void RewardFlyView::Init(const RewardFlyView_Open& open) {
    constexpr float kLifetime = 3;
    info = open;
    callAfter(kLifetime, [this] { CloseTipsView(); });
}

void RewardFlyView::earningFly(const mpz_class& num, glm::vec3 startPos) {
    node().child<FlyItemUI>("Fly_Earning/flyItemUI").InitEarning(num, startOf(startPos), info.rewardPanelType);
}

void RewardFlyView::dimaondFly(int count, glm::vec3 startPos) {
    node().child<RFly_Diamond>("Fly_Diamond").Init(count, startOf(startPos), info.rewardPanelType);
}

void RewardFlyView::knapsackFly(const ItemStarts& dic) {
    for (const auto& [id, startPos] : dic)
        node().child<RFly_Knapsack>("Fly_Knapsack").fly(id, startOf(startPos));
}

glm::vec3 RewardFlyView::startOf(glm::vec3 startPos) const {
    return startPos == glm::vec3(0) ? node().child("Start").position() : startPos;
}

void RewardFlyView::CloseTipsView() {
    UIViewMgr::getInst().CloseUI(node());
    node().destroy();
    // The callback is taken out before it runs, so it runs once and may itself store a new one
    // without that being wiped afterwards.
    if (const GameMgr::Action callBack = std::exchange(GameMgr::getInst().rewardClickCallBack, nullptr))
        callBack();
}

} // namespace tess
