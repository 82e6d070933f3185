/*
 * Passes toasts, reward popouts and flying coins to the view manager; the coin amount travels with
 * the animation, as no balance is changed here.
 */
#include "economy/EconomyScreen.h"

#include "framework/ui/UIViewMgr.h"

namespace tess {

void EconomyScreen::showToast(const std::string& text) {
    UIViewMgr::getInst().openTipsView(text);
}

void EconomyScreen::showReward(const RewardInfo& reward) {
    UIViewMgr::getInst().OpenPopout(ViewName::ShopRewardPopout, reward);
}

void EconomyScreen::flyCoins(const BigInt& amount, RewardPanelType screen) {
    UIViewMgr::getInst().openRewardFlyView({screen}).earningFly(amount, {});
}

} // namespace tess
