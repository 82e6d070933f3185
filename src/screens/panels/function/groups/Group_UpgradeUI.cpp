/*
 * Shows an island's yield, sells 1, 10 or 100 levels, and brings out a larger offer on quick taps.
 * onUpgradeClick asks the controller for the levels and, on success, launches a trail, rewrites
 * the texts and tells the owning row; whether or not the sale went through, the click then feeds
 * the tap timing. A quick pair can open one larger button through upgradeAnimOpen, and restarts
 * the routine that hides it. lastClickTime, isCloseBtn, revealed and hiding hold the state of that
 * cycle.
 */
#include "screens/panels/function/groups/Group_UpgradeUI.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/money/BigUnit.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "screens/LevelUpTrail.h"
#include "screens/panels/function/FunctionTexts.h"

namespace tess {
namespace {

constexpr double kQuickPairTime = 1;
constexpr float kRevealedTime = 2;
constexpr float kSlideTime = 0.8F;
/// Unseen where the button for one level stands, and out beside it.
constexpr Vec2 kHiddenPos{112, 0};
constexpr Vec2 kRevealedPos{-150, 0};
// How many levels the coins must suffice for.
constexpr int kLevelsToRevealTen = 20;
constexpr int kLevelsToRevealHundred = 150;

void stopSliding(const Button& button) {
    // A slide is two tweens, a move and a fade. Both end here, so that a new slide does not fight
    // an old one.
    tweens::kill(button.node());
    tweens::kill(button.node().require<CanvasGroup>());
}

// A button drawn in front of the one for a single level takes presses only while it is coming out or out, so that
// the one behind keeps them while the other waits unseen or slides back over it.
void slide(const Button& button, Vec2 position, float alpha) {
    stopSliding(button);
    auto& group = button.node().require<CanvasGroup>();
    group.setBlocksRaycasts(alpha > 0);
    tweens::anchoredMoveTo(button.rectTransform(), position, kSlideTime);
    tweens::fadeTo(group, alpha, kSlideTime);
}

} // namespace

TESS_COMPONENT(Group_UpgradeUI);

void Group_UpgradeUI::Init(const Shared<UserOrnamentGroupInfo>& group, Text& level, Action afterUpgrade) {
    userOrnamentGroupInfo = group;
    txt_Lv = level;
    onUpgraded = std::move(afterUpgrade);
    for (const int levels : {1, kTen, kHundred})
        bindButton(button(levels).node().name(), [this, levels] { onUpgradeClick(levels); });
    CheckInit();
}

Button& Group_UpgradeUI::button(int levels) const {
    return child<Button>(fmt::format("Btn_UpgradeX{}", levels));
}

void Group_UpgradeUI::onRegisterEvent() {
    onUpgradeRefreshEvent();
}

void Group_UpgradeUI::onUnRegisterEvent() {
    // Leaving in mid-slide would strand a button half out, so both are put back at once.
    tuckAway(kTen);
    tuckAway(kHundred);
}

void Group_UpgradeUI::onUpgradeRefreshEvent() const {
    const UserOrnamentGroupInfo& group = *userOrnamentGroupInfo;
    txt_Lv->setText(std::to_string(group.lv));
    child<Text>("Earning/Txt_Earning")
        .setText(localised(FunctionTexts::kYieldEvery, BigUnit::getUnitMorePointString(group.curSingleEarning),
                           group.curSingleUpgradeEarningTime()));
    child<Text>("Diamond/Txt_Diamond")
        .setText(localised(FunctionTexts::kYieldEvery, group.curSingleDiamond(), group.curSingelUpgradeDiamondTime()));

    showOffer(1, group.curNextSingleEarningX1, group.curUpgradeVauleX1);
    showOffer(kTen, group.curNextSingleEarningX10, group.curUpgradeVauleX10);
    showOffer(kHundred, group.curNextSingleEarningX100, group.curUpgradeVauleX100);
}

void Group_UpgradeUI::showOffer(int levels, const BigInt& nextEarning, const BigInt& price) const {
    const UserOrnamentGroupInfo& group = *userOrnamentGroupInfo;
    const Node& offer = button(levels).node();
    const int levelsLeft = group.maxLv - group.lv;
    // The single-level button is not greyed here; the row switches it through its own state.
    if (levels != 1) {
        const bool isAffordable = levelsLeft > 0 && AllDataMgr::getInst().curUserEarning >= price;
        offer.require<CanvasGroup>().setGrey(!isAffordable);
    }

    auto& gain = offer.child<Text>("Txt_AddEarning");
    // At the top there is no next level to sell, so the gain reads as the maximum and the price
    // text is not written.
    if (levelsLeft <= 0) {
        offer.require<Animation>().sample("Max", 0);
        gain.setText(localised(FunctionTexts::kMax));
        return;
    }
    gain.setText("+" + BigUnit::getUnitMorePointString(nextEarning - group.curSingleEarning));
    // Near the top the label shows what is left: at lv 95 of 100 the ten-level button reads X5.
    offer.child<Text>("Txt_LvUpgrade").setText(fmt::format("X{}", std::min(levels, levelsLeft)));
    offer.child<Text>("Txt_Price").setText(BigUnit::getUnitMorePointString(price));
}

void Group_UpgradeUI::onUpgradeClick(int levels) {
    if (D_OrnamentGroupCtrl::getInst().onOrnamentGroupUpgrade(*userOrnamentGroupInfo, levels)) {
        ShowUpdateFx(button(levels).node());
        onUpgradeRefreshEvent();
        onUpgraded();
    }
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::IslandLVUP_Click_GroupId, userOrnamentGroupInfo->id());
    upgradeAnimEvent();
}

void Group_UpgradeUI::ShowUpdateFx(const Node& from) {
    // Handles gone null are dropped first, which keeps the list from growing with each upgrade.
    std::erase(fxLst, nullptr);
    const auto bounce = [this] {
        auto& animation = txt_Lv->node().child<Animation>("Image");
        animation.stop();
        animation.play();
    };
    fxLst.emplace_back(
        child<LevelUpTrail>("CollectEnergyEffSkill_Red").launch(from, txt_Lv->node().child("Image"), bounce));
}

void Group_UpgradeUI::ClearFxGo() {
    for (const Handle<Node>& trail : std::exchange(fxLst, {}))
        if (trail)
            trail->destroy();
    onUpgradeRefreshEvent();
}

void Group_UpgradeUI::upgradeAnimEvent() {
    const double now = Time::realSinceStart();
    if (lastClickTime == 0) {
        lastClickTime = now;
        return;
    }
    // The stored time is cleared whether or not the pair was quick. Taps at 10.0 and 10.6 s make a
    // pair. Taps at 10.0 and 11.5 s do not, and the one at 11.5 is used up as well: the next tap
    // starts a new pair.
    if (now - std::exchange(lastClickTime, 0) >= kQuickPairTime)
        return;
    // isCloseBtn is false from an opening until the wait has run out. Further quick pairs in that
    // time skip the opening and just restart the two-second wait, so a button stays out while the
    // tapping goes on.
    if (std::exchange(isCloseBtn, false))
        upgradeAnimOpen();
    cancel(hiding);
    hiding = startRoutine(upgradeAnimClose());
}

void Group_UpgradeUI::upgradeAnimOpen() {
    const auto affords = [this](int levels) {
        return AllDataMgr::getInst().curUserEarning >= userOrnamentGroupInfo->getUpgradeLvValue(levels);
    };
    tuckAway(kTen);
    tuckAway(kHundred);
    // The coins are those left after the tap's own purchase. Enough for 60 levels brings out the
    // ten-level button, enough for 150 the hundred, and too few for 20 neither.
    if (!affords(kLevelsToRevealTen))
        return;
    revealed = button(affords(kLevelsToRevealHundred) ? kHundred : kTen);
    slide(*revealed, kRevealedPos, 1);
}

Routine Group_UpgradeUI::upgradeAnimClose() {
    co_await seconds(kRevealedTime);
    isCloseBtn = true;
    // revealed is null when the coins sufficed for neither button; then there is nothing to slide
    // back.
    if (const Handle<Button> shown = std::exchange(revealed, nullptr))
        slide(*shown, kHiddenPos, 0);
}

void Group_UpgradeUI::tuckAway(int levels) const {
    const Button& hidden = button(levels);
    stopSliding(hidden);
    auto& group = hidden.node().require<CanvasGroup>();
    group.setAlpha(0);
    group.setBlocksRaycasts(false);
    hidden.rectTransform().setAnchoredPosition(kHiddenPos);
}

} // namespace tess
