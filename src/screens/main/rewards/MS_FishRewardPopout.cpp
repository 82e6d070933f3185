/*
 * Fills a card from a fish record, then leads the player out of it in two presses. InitView draws
 * at once, while the handler for presses is added by a timer. clickCount tells the two presses
 * apart: one hides the card, the next resets the tank's camera and moves on. The big popout shares
 * this path and replaces just the boost text and the screen that follows.
 */
#include "screens/main/rewards/MS_FishRewardPopout.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "screens/main/MainScene.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"

namespace tess {

TESS_COMPONENT(MS_FishRewardPopout);
TESS_COMPONENT(MS_FishRewardBigPopout);

void MS_FishRewardPopout::InitView(const ViewData& data) {
    constexpr int kBoostText = 4023;
    constexpr float kSecondsBeforePresses = 1;

    // Until this fires the mask has no handler, so an early press is not counted. It is scheduled
    // before the lookup, so a popout whose fish is not found can still be left.
    callAfter(kSecondsBeforePresses, [this] { registerEvent(); });
    if (const Shared<FishInfo> fish = ResourcesMgr::getInst().getFishInfo(data.get<int>())) {
        child<Image>("bg/Image").setSprite("Icon/Fish/" + fish->iconPath);
        child<Text>("bg/Image/Txt_Name").setText(localised(fish->languageNameId));
        child<Text>("bg/Tip/Text").setText(localised(kBoostText, boostOf(*fish)));
    }
    playAtion(child("bg"));
    CheckInit();
}

void MS_FishRewardPopout::registerEvent() {
    child("MaskClick/Hint").setActive(true);
    OnClickDown(child("MaskClick"), [this](const PointerEvent&) { onMaskPress(); });
}

void MS_FishRewardPopout::onMaskPress() {
    if (++clickCount == 1) {
        child("bg").setActive(false);
        // The mask is not touched here, since the second press has to reach it.
        node().require<Image>().setEnabled(false);
        return;
    }
    FishTankMgr& tank = FishTankMgr::getInst();
    tank.CameraController().clearCameraTargetTr();
    tank.CameraController().reSetCameraPos();
    // With the editor panel open, the tank stays in the mode it is in.
    if (!UIViewMgr::getInst().IsAcitveView(ViewName::EditorPanel))
        tank.setIsEditorMode(false);
    openNextScreen();
    onReleaseView();
}

std::string MS_FishRewardPopout::boostOf(const FishInfo& fish) const {
    // Turns a factor into a percentage without trailing zeros: 0.25 gives "25" and 0.125 gives
    // "12.5".
    return fmt::format("{:.6g}", fish.earningMutiply * 100);
}

void MS_FishRewardPopout::openNextScreen() {
    UIViewMgr::getInst().OpenPanel(ViewName::FunctionPanel);
}

std::string MS_FishRewardBigPopout::boostOf(const FishInfo& /*fish*/) const {
    // A fixed figure, whatever the fish's own multiplier is.
    return "<color=white><size=55>500</size></color>";
}

void MS_FishRewardBigPopout::openNextScreen() {
    constexpr float kNextPopoutDelay = 0.5F;
    // The player may have opened another screen while the gift's items were still flying.
    if (!MainScene::isReplaced())
        MainScene::open(true);
    GameMgr::getInst().ShowPopoutQueueEvent(kNextPopoutDelay);
}

} // namespace tess
