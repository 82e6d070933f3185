/*
 * Works out a feeding's reward from a stepped table, pays it when the card is refreshed, and lets
 * the button lead back to the main screen.
 */
#include "screens/main/activity/AP_RewardView.h"

#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/Lists.h"
#include "economy/money/Numbers.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "screens/main/MainScene.h"

namespace tess {
namespace {

// Rows of the tuning table, each [feedings below which it holds, diamonds]. The last holds for ever.
constexpr int kFirstStepRow = 401;
constexpr int kLastStepRow = 405;

} // namespace

TESS_COMPONENT(AP_RewardView);

int AP_RewardView::diamondsAfter(int feedings) {
    // Rows are tried in order, so their limits must rise. If the first limit were 3, counts 0 to 2
    // would take that row and 3 would go on to the next. Missing rows are passed over; with no
    // match the result is 0.
    for (int id = kFirstStepRow; id <= kLastStepRow; ++id) {
        const GameDetailInfo* step = ResourcesMgr::getInst().excelData.find(id);
        if (step && (id == kLastStepRow || feedings < truncated(valueAt(step->valueLst, 0))))
            return truncated(valueAt(step->valueLst, 1));
    }
    return 0;
}

void AP_RewardView::Init() {
    bindButton("Btn_Take", onTakeClick);
    CheckInit();
}

void AP_RewardView::Refresh() {
    const int diamonds = diamondsAfter(AllDataMgr::getInst().curFeedFishCount);
    child<Text>("Icon/Text").setText(fmt::format("x{}", diamonds));
    // Paid on every call, so Refresh must run once per feeding.
    AllDataMgr::getInst().AddDiamond(diamonds);
    announce(EventConst::onSelfDiamondUpdateEvent);
}

void AP_RewardView::onTakeClick() {
    // Nothing is paid here; the diamonds are already in the balance.
    UIViewMgr::getInst().ReleaseView(ViewName::ActivityPanel);
    MainScene::open(true);
}

} // namespace tess
