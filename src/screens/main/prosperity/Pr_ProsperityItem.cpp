/*
 * Shows one stage of the track and claims its reward. A stage is set up by either Init or
 * InitLast, and both must come before Refresh, which needs the record and the button they store.
 * What is shown follows from a state worked out afresh from the player's total, the claimed flag
 * and the controller's current stage. A claim gives the reward and then raises an event, on which
 * the panel refreshes its rows.
 */
#include "screens/main/prosperity/Pr_ProsperityItem.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_ProsperityDataCtrl.h"
#include "economy/rewards/AllRewardMgr.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sparkles.h"
#include "engine/ui/Text.h"
#include "framework/events/EventConst.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "framework/ui/DianCtrl.h"
#include "screens/main/prosperity/ProsperityPanel.h"
#include "screens/main/prosperity/StageIcons.h"

namespace tess {

TESS_COMPONENT(Pr_ProsperityItem);

void Pr_ProsperityItem::Init(Shared<UserProsperityInfo> info, ProsperityPanel& panel) {
    curUserProsperityInfo = std::move(info);
    const ProsperityInfo& stage = *curUserProsperityInfo->curProsperityInfo;
    tr_icon = StageIcons::showFrame(child("bg"), stage);
    tr_icon->child<Image>("Img_AchieveIcon").setSprite(StageIcons::reward(stage));
    tr_icon->child<Text>("Count/Text").setText(fmt::format("x{}", stage.rewardID_Count.at(1)));
    child<Image>("bg/bottom/Img_GiftIcon").setSprite(StageIcons::badge(stage));
    child<Text>("bg/bottom/count/Text").setText(std::to_string(stage.finishValue));

    btn_GetReward = bindButton("bg/Click", &Pr_ProsperityItem::onGetRewardClick);
    // The text is looked up at the press, so it is in the language of that moment. The frame is
    // passed along as the place the bubble points to.
    OnClickDown(btn_GetReward->node(), [this, &panel, textId = stage.languageDesId](const PointerEvent&) {
        panel.showItemDes(localised(textId), *tr_icon);
    });
}

// This leaves the icon frame unset, which is how Refresh knows to skip the parts that this stage
// lacks.
void Pr_ProsperityItem::InitLast(Shared<UserProsperityInfo> info) {
    curUserProsperityInfo = std::move(info);
    child<Text>("bg/Txt_Value").setText(std::to_string(curUserProsperityInfo->curProsperityInfo->finishValue));
    btn_GetReward = bindButton("bg/Image", &Pr_ProsperityItem::onGetRewardClick);
}

// With thresholds of 100, 300 and 600, a total of 500 and the first stage claimed, the states are
// Taken, Claimable and NotYet. With nothing claimed, the second is NotYet as well, although it has
// been reached, because the first is still the current one.
Pr_ProsperityItem::State Pr_ProsperityItem::state() const {
    if (AllDataMgr::getInst().CurUserProsperity() < curUserProsperityInfo->curProsperityInfo->finishValue)
        return State::NotYet;
    if (curUserProsperityInfo->isGetReward)
        return State::Taken;
    // This compares the pointers, so it holds only when the controller returns the very record
    // that this row was given.
    const bool isNext = curUserProsperityInfo == D_ProsperityDataCtrl::getInst().CurStageProsperityInfo();
    return isNext ? State::Claimable : State::NotYet;
}

void Pr_ProsperityItem::Refresh() {
    constexpr std::string_view kBeckon = "ItemShowAnim1";
    const bool claimable = state() == State::Claimable;
    btn_GetReward->setInteractable(claimable);
    child("bg/Claim").setActive(claimable);
    child("bg/check").setActive(state() == State::Taken);
    if (!tr_icon)
        return;

    tr_icon->child("baoxiangtx").setActive(claimable);
    tr_icon->child<DianCtrl>("Img_AchieveIcon/dian").acitveGameObject(claimable);
    auto& animation = tr_icon->require<Animation>();
    // Stopping alone would leave the icon in whatever pose the animation had reached, so its first
    // frame is applied before it rests or plays again.
    animation.stop();
    animation.sample(kBeckon, 0);
    if (claimable)
        animation.play(kBeckon);
}

void Pr_ProsperityItem::onGetRewardClick() {
    constexpr int kStars = 24;
    // The controller decides whether the claim counts. If it refuses, no reward is given and no
    // event is raised.
    if (!D_ProsperityDataCtrl::getInst().onStageRewardClick(*curUserProsperityInfo))
        return;
    // The list holds the item's id and then its count: {7, 5} gives five of item 7, shown on the
    // icon as "x5". A shorter list makes at() throw.
    const std::vector<int>& idAndCount = curUserProsperityInfo->curProsperityInfo->rewardID_Count;
    RewardInfo reward{.rewardPanelType = RewardPanelType::Prosperity};
    reward.curKnapsackIdsDic[idAndCount.at(0)] = idAndCount.at(1);
    const Shared<KnapsackInfo> item = ResourcesMgr::getInst().getKnapsackInfo(idAndCount.at(0));
    // An id without a record counts as an ordinary item, so the type is never read through a null
    // pointer.
    const bool isCoins = item && static_cast<KnapsackType>(item->knapsackType) == KnapsackType::Immediately;
    AllRewardMgr::getInst().GetRewardPopoutEvent(reward,
                                                 isCoins ? ShowUseKanpsackType::CheckTips : ShowUseKanpsackType::Tips);
    child<Sparkles>("bg/Stars").emit(kStars);
    // A claim changes more than this row: the stage after it may now have become claimable.
    EventManager::getInst().TriggerEvent(EventConst::onProsperityRefreshAllItemEvent);
    D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Prosperity_Reward);
}

} // namespace tess
