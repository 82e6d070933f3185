/*
 * Acts on the economy singletons in place of the screens. The functions here keep no state: they
 * read and change the player data behind AllDataMgr and the controllers. Coins enter through
 * AddEarning, while rewards go through grant, which asks for no item popup. One-time rewards are
 * marked or claimed first and granted afterwards.
 */
#include "balance/Chores.h"

#include "economy/AllDataMgr.h"
#include "economy/controllers/D_KnapsackDataCtrl.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/controllers/D_ProsperityDataCtrl.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "economy/money/Growth.h"
#include "economy/rewards/AllRewardMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/utils/GameDataUtils.h"

namespace tess::chores {
namespace {

AllDataMgr& data() {
    return AllDataMgr::getInst();
}

void count(TaskType kind, int times = 1) {
    D_TaskDataCtrl::getInst().AddTaskProgress(times, kind);
}

void grant(const RewardInfo& reward) {
    AllRewardMgr::getInst().GetRewardPopoutEvent(reward, ShowUseKanpsackType::None);
}

// The claim is tried only once the points suffice, and the reward is granted only if the claim
// succeeds.
void openChests(const SharedList<UserTaskRewardInfo>& chests, int points) {
    for (const auto& chest : chests)
        if (points >= chest->curFinishValue && AllDataMgr::onTaskRewardClick(*chest))
            grant(AllRewardMgr::getSwitchRewardInfo(*chest->curShopInfo, RewardPanelType::Task));
}

void claimProsperity() {
    const auto stage = D_ProsperityDataCtrl::getInst().CurStageProsperityInfo();
    const ProsperityInfo& row = *stage->curProsperityInfo;
    // The first two entries of rewardID_Count form the single pair that is granted; a shorter list
    // makes at() throw.
    if (data().CurUserProsperity() >= row.finishValue && D_ProsperityDataCtrl::getInst().onStageRewardClick(*stage))
        grant({{{row.rewardID_Count.at(0), row.rewardID_Count.at(1)}}});
}

void takeGift(GiftType type) {
    UserGiftInfo& gift = *data().curUserGiftInfoDic.at(type);
    // Sets the mark and reads its old value in one step, so a second call for the same gift
    // returns before it gives anything.
    if (std::exchange(gift.isBuy, true))
        return;
    data().curFeedFishAddProsperity += gift.addProsperity;
    const auto fish = ResourcesMgr::getInst().getFishInfo(gift.rewardFishLst.at(0));
    data().onBuyBigFish(std::make_shared<UserFishInfo>(fish, UserFishType::Normal));
    grant({gift.rewardKnapsackDic});
}

} // namespace

void tap(int times) {
    count(TaskType::ClickEarning, times);
    const auto helper = D_SkillDataCtrl::getInst().getUserSkillInfo(SkillType::Skill1);
    // The helper's taps pay but do not count for the task: 5 taps with a released effect of 10 pay
    // 15 click earnings and add 5 to the progress.
    const BigInt automatic = helper->state == SkillState::Release ? wholePart(helper->EffectValue()) : 0;
    data().AddEarning(data().CurUserClickEarning() * (times + automatic));
}

void collectPiles() {
    // Both totals must be read before they are cleared, or the piles would be lost.
    D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    data().AddEarning(groups.getCurTotalOrnamentEarning());
    data().AddDiamond(groups.getCurTotalOrnamentDiamond());
    groups.ClearCurTotalOrnamentEarning();
    groups.ClearCurTotalOrnamentDiamond();
}

void collectOfflineEarnings() {
    // A fifth of the earning, for at most six hours.
    const std::int64_t away = GameDataUtils::getCurDayTotalSeconds() - data().lastOfflineTime;
    // Ten hours away are 36000 seconds, cut to 21600, and pay 4320 seconds of earning.
    data().AddEarning(data().CurUserSecondEarningNoBuff() * std::min<std::int64_t>(away, 6 * 3600) / 5);
}

void makeRounds() {
    const UserTreasureBoxInfo& box = *data().curUserTreasureBoxInfo;
    grant(box.getRandomRewardInfo_Normal(box.getRandomRewardIndex()).value());
    count(TaskType::FeedingFish);
    count(TaskType::Photograph);
}

void useSkills() {
    for (const auto& skill : data().curUSerSkillInfoLst) {
        skill->isUnlock = data().curUserWaterInfo->waterLv >= skill->curSkillInfo->unlock_Water;
        if (!skill->isUnlock)
            continue;
        // The result of the upgrade is ignored: a skill that could not be upgraded is still
        // released.
        if (skill->lv < UserSkillInfo::kMaxLv)
            data().UpgradeSkillLv(skill->Diamond_cost(), *skill, 1);
        if (!D_SkillDataCtrl::getInst().ReleaseSkill(*skill))
            continue;
        count(TaskType::ReleaseSkill);
        // This skill pays its whole effect at the moment of release, whereas the first skill pays
        // through tap while it is released.
        if (skill->skillType() == SkillType::Skill2)
            data().AddEarning(data().CurUserClickEarning() * wholePart(skill->EffectValue()));
    }
}

void claimRewards() {
    D_WaterDataCtrl::getInst().onRewardMutiplyClick();
    for (const auto& task : data().curUserTaskInfoLst)
        if (task->isClaimable())
            D_TaskDataCtrl::getInst().RewardTask(*task);
    openChests(data().curDailyTaskRewardInfoLst, data().curDailyLivness);
    openChests(data().curWeekTaskRewardInfoLst, data().curWeekLivness);
    claimProsperity();

    // Using an item may change the list, so each pass looks at the front afresh and uses one
    // piece. The loop ends only when the list is empty and relies on UseKnapsack to use entries
    // up.
    while (!data().curUserKnapsackInfoLst.empty()) {
        // The id is copied because the entry may be gone by the second call.
        const int id = data().curUserKnapsackInfoLst.front()->id();
        D_KnapsackDataCtrl::getInst().UseKnapsack(id, 1);
        AllRewardMgr::getInst().onUseKnapsackEvent(id, 1, ShowUseKanpsackType::None);
    }
}

void takeGifts() {
    constexpr int kWaterLvOfAdvanceGift = 100;
    // The first is offered at the start that follows the tutorial.
    if (data().lastOfflineTime != 0)
        takeGift(GiftType::Novice);
    if (data().curUserWaterInfo->waterLv >= kWaterLvOfAdvanceGift)
        takeGift(GiftType::Advance);
}

} // namespace tess::chores
