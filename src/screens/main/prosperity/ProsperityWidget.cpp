/*
 * Draws the progress, reward button and red dot of the current prosperity stage, and leads to the
 * prosperity panel. Init stores the screen kind and the finger, then wires the press. Registration
 * subscribes to the update event and draws once straight away, so the widget is filled before the
 * first event. Each redraw reads everything again from the data controller, and no progress is
 * kept here.
 */
#include "screens/main/prosperity/ProsperityWidget.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_ProsperityDataCtrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/events/EventConst.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/DianCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/main/hud/FingerUI.h"
#include "screens/main/prosperity/StageIcons.h"

namespace tess {

void ProsperityWidget::Init(ProsperityEnterType screen, FingerUI& screenFinger) {
    enterType = screen;
    finger = screenFinger;
    bindButton("Btn_Prosperity", &ProsperityWidget::onProsperityBtnClick);
    CheckInit();
}

Button& ProsperityWidget::Btn_Prosperity() const {
    return child<Button>("Btn_Prosperity");
}

void ProsperityWidget::onRegisterEvent() {
    listen(EventConst::onProsperityEntityUpdateEvent, &ProsperityWidget::updateProsperity);
    updateProsperity();
}

void ProsperityWidget::updateProsperity() {
    const D_ProsperityDataCtrl& prosperity = D_ProsperityDataCtrl::getInst();
    // Both pointers are followed unchecked, so a current stage with its row has to exist before
    // the first draw.
    const UserProsperityInfo& current = *prosperity.CurStageProsperityInfo();
    const ProsperityInfo& stage = *current.curProsperityInfo;
    const std::int64_t value = prosperity.CurStageProsperityValue();
    const std::int64_t width = prosperity.CurStageProsperityDuration();
    // The last stage stays the current one after its reward has been taken.
    const bool claimable = value >= width && !current.isGetReward;

    child<Button>("Btn_Reward").setInteractable(claimable);
    child<DianCtrl>("Btn_Reward/dian").acitveGameObject(claimable);
    child("bgRed").setActive(claimable);
    // The casts come before the division, because whole numbers would give 0 until the stage is
    // full: 30 of 40 fills 0.75 of the bar.
    child<Image>("Img_FillBg/Img_FillForward").setFillAmount(static_cast<float>(value) / static_cast<float>(width));
    // The label has another scale than the bar: the user's prosperity against the stage's maximum,
    // not the value against the duration.
    child<Text>("Text").setText(
        fmt::format("{}/{}", AllDataMgr::getInst().CurUserProsperity(), prosperity.CurStageMaxValue()));
    StageIcons::showFrame(child("Btn_Reward"), stage).child<Image>("Img_Gift").setSprite(StageIcons::reward(stage));
    child<Image>("Img_AchieveIcon").setSprite(StageIcons::badge(stage));
    hintFingers().CheckProsperity(stage.id, claimable);
}

void ProsperityWidget::onProsperityBtnClick() {
    finger->closeFinger(Click_FingerType::Prosperity);
    leaveScreen();
    // The lambda takes a copy of enterType and not the widget, so it needs nothing from here when
    // it runs, even though leaveScreen has come first.
    UIViewMgr::getInst().openUIGaussianBlur(
        [info = ProsperityPanelInfo{enterType}] { UIViewMgr::getInst().OpenPanel(ViewName::ProsperityPanel, info); });
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Prosperity_Click);
}

} // namespace tess
