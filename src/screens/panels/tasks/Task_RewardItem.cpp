/*
 * Shows one liveness chest and opens it when pressed. Init stores the record that every later step
 * reads, and Refresh derives the button's look from the player's points and the record's taken
 * flag. A press that cannot claim opens the preview, which update closes on a later release. A
 * weekly claim pays out at once, while a daily one plays an animation first and pays when it ends.
 */
#include "screens/panels/tasks/Task_RewardItem.h"

#include "economy/AllDataMgr.h"
#include "economy/rewards/AllRewardMgr.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/resources/SpriteMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/RowList.h"
#include "framework/ui/UIViewMgr.h"
#include "platform/Log.h"
#include "screens/panels/shop/BundleItem.h"
#include "world/touch/InputFinger.h"

namespace tess {
namespace {

// Shared by the input mask, the delayed grant and the hiding of the animation, so that all three
// end together.
constexpr float kShowSeconds = 1.2F;
// The release of the very tap that opened the preview must not close it.
constexpr float kShortestPreview = 0.3F;

} // namespace

TESS_COMPONENT(Task_RewardItem);

void Task_RewardItem::describe(Attributes& attributes) {
    attributes.add("button", &Task_RewardItem::btn_Reward);
    attributes.add("threshold", &Task_RewardItem::txt_Count);
}

void Task_RewardItem::Init(Shared<UserTaskRewardInfo> info) {
    userTaskRewardInfo = std::move(info);
    txt_Count->setText(std::to_string(userTaskRewardInfo->curFinishValue));
    fillPreview();
    btn_Reward->onClick.connect([this] { onRewardClick(); });
    CheckInit();
}

void Task_RewardItem::Refresh() {
    const SpriteMgr& sprites = SpriteMgr::getInst();
    // Taken counts only while the threshold is reached, so the states are exclusive: unreached,
    // claimable or taken.
    const bool isTaken = isReached() && userTaskRewardInfo->curIsTake;
    const bool isClaimable = isReached() && !isTaken;
    if (isDaily())
        btn_Reward->image().setSprite(isClaimable ? sprites.sp_Task_DailyNeedTake
                                      : isTaken   ? sprites.sp_Task_DailyTake
                                                  : sprites.sp_Task_DailyNoTake);
    else
        btn_Reward->image().setSprite(isClaimable ? sprites.sp_Task_WeekTake : sprites.sp_Task_WeekNoTake);
    child("check").setActive(isDaily() ? isTaken : isReached());
    btn_Reward->node().child("dian").setActive(isClaimable);
    if (isDaily() && isClaimable)
        log::info("--------------------");
}

void Task_RewardItem::update() {
    // Keeps counting while the preview is closed, which is harmless because opening it sets the
    // count back to zero.
    delayClickTime += Time::delta();
    if (InputFinger::GetTouchUp(0) && delayClickTime > kShortestPreview)
        child("RewardGroup").setActive(false);
}

void Task_RewardItem::onDisable() {
    UIBase::onDisable();
    // Otherwise a preview left open would still be showing when the row is enabled again.
    child("RewardGroup").setActive(false);
}

bool Task_RewardItem::isReached() const {
    const AllDataMgr& player = AllDataMgr::getInst();
    // Meeting the threshold exactly is enough: 60 points reach a chest set at 60.
    return (isDaily() ? player.curDailyLivness : player.curWeekLivness) >= userTaskRewardInfo->curFinishValue;
}

RewardInfo Task_RewardItem::contents() const {
    const Shared<ShopInfo> row = ResourcesMgr::getInst().getShopInfo(userTaskRewardInfo->curShopInfo->id);
    // Prefers the row looked up by id and falls back to the one held in the record when the lookup
    // yields null.
    return AllRewardMgr::getSwitchRewardInfo(row ? *row : *userTaskRewardInfo->curShopInfo, RewardPanelType::Task);
}

void Task_RewardItem::fillPreview() const {
    RowList<RectTransform> slots;
    slots.bind(child("RewardGroup/Item"));
    for (const BundleItem& item : BundleItem::allOf(contents())) {
        const Node& slot = slots.add().node();
        slot.child<Image>("icon").setSprite(isDaily() ? item.picture() : item.icon());
        slot.child<Text>("icon/Text").setText("x " + std::to_string(item.count));
    }
}

void Task_RewardItem::onRewardClick() {
    playClickSound();
    // The order matters: the claim is attempted only once the points suffice. A refused claim ends
    // in the preview as well.
    if (!isReached() || !AllDataMgr::onTaskRewardClick(*userTaskRewardInfo)) {
        child("RewardGroup").setActive(true);
        delayClickTime = 0;
    } else if (isDaily()) {
        openWithAShow();
    } else {
        AllRewardMgr::getInst().GetRewardPopoutEvent(contents(), ShowUseKanpsackType::None);
        Refresh();
    }
}

void Task_RewardItem::openWithAShow() {
    UIViewMgr::getInst().OpenAllUIMask(kShowSeconds);
    child("Anim").setActive(true);
    child<Animation>("Anim").play("Task_GiftOpenAnim");
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Task_Num_Cilck, userTaskRewardInfo->curFinishValue);
    // The bundle is worked out at the press and captured by value, and the callback does not use
    // this item, so the grant does not depend on the item's later state.
    AllRewardMgr::getInst().grantAfter(kShowSeconds, [bundle = contents()] {
        AllRewardMgr::getInst().GetRewardPopoutEvent(bundle, ShowUseKanpsackType::None);
    });
    // The refresh waits for the end of the animation, so the button keeps its claimable look until
    // then.
    callAfter(kShowSeconds, [this] {
        child("Anim").setActive(false);
        Refresh();
    });
}

} // namespace tess
