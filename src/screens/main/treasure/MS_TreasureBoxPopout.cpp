/*
 * Keeps the box record it is opened with and, when accepted, idles it, has the controller create
 * the box's land and releases itself. The novice gift is offered by a timer afterwards.
 */
#include "screens/main/treasure/MS_TreasureBoxPopout.h"

#include "economy/AllDataMgr.h"
#include "framework/TimerTool.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/UIViewMgr.h"
#include "world/FishTankMgr.h"
#include "world/treasure/FT_TreasureBoxController.h"

namespace tess {
namespace {

/// By then the box has flown in.
constexpr float kSecondsToNoviceGift = 4;

void offerNoviceGift() {
    // The dictionary must hold a Novice entry when the timer fires, as at() does not add one.
    UIViewMgr::getInst().OpenPopout(ViewName::MS_GiftNovicePopout,
                                    AllDataMgr::getInst().curUserGiftInfoDic.at(GiftType::Novice));
}

} // namespace

TESS_COMPONENT(MS_TreasureBoxPopout);

void MS_TreasureBoxPopout::InitView(const ViewData& data) {
    userTreasureBoxInfo = data.get<Shared<UserTreasureBoxInfo>>();
    bindButton("bg/Btn_Click", &MS_TreasureBoxPopout::accept);
    playAtion(child("bg"));
    CheckInit();
}

void MS_TreasureBoxPopout::accept() {
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Luckychest_Appear);
    userTreasureBoxInfo->IdleTreasureBoxLand();
    FishTankMgr::getInst().TreasureBoxController().createTreasureBoxLand(false);
    // The timer gets a free function and not a member, because the popout is released on the next
    // line, well before the four seconds are over.
    TimerTool::OpenOnce(kSecondsToNoviceGift, offerNoviceGift);
    onReleaseView();
}

} // namespace tess
