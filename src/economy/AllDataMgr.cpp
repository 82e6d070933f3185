/*
 * Spends and credits money, hands bought or granted things to their owners, and keeps the derived
 * totals current. A purchase pays first and only then passes its record to a controller, so a
 * refusal leaves nothing to undo. Changes to multipliers, lands or removed ornaments raise an
 * event; the listeners near the end let the controllers recompute their numbers and then store the
 * new total. The getters therefore return the values of the last refresh, not a fresh calculation.
 */
#include "economy/AllDataMgr.h"

#include "config/GameConfig.h"
#include "economy/Announce.h"
#include "economy/Lists.h"
#include "economy/controllers/D_BuffCtrl.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/controllers/D_ProsperityDataCtrl.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "economy/money/BigUnit.h"
#include "economy/money/Numbers.h"
#include "framework/seams/D_DataPointCtrl.h"
#include "platform/Log.h"

#include <utility>

namespace tess {
namespace {

// The fish capacity of a player who has no lands and no bonuses.
constexpr int kBaseFishPlaces = 10;

} // namespace

// An amount equal to the balance is accepted and leaves zero. The event is raised after the
// subtraction, so listeners read the new balance.
bool AllDataMgr::ConsumeEarning(const BigInt& amount) {
    if (curUserEarning < amount)
        return false;
    curUserEarning -= amount;
    announce(EventConst::onUserEarningChangeEvent);
    return true;
}

void AllDataMgr::AddEarning(const BigInt& amount) {
    curUserEarning += amount;
    announce(EventConst::onUserEarningChangeEvent);
}

bool AllDataMgr::ConsumeDiamond(int count) {
    if (curUserDiamond < count)
        return false;
    // The subtraction is done in 64 bits, so it cannot overflow before the result is brought back
    // into the range of int.
    curUserDiamond = saturated(std::int64_t{curUserDiamond} - count);
    announce(EventConst::onUserDiamondChangeEvent);
    return true;
}

void AllDataMgr::AddDiamond(int count) {
    curUserDiamond = saturatedSum(curUserDiamond, count);
    announce(EventConst::onUserDiamondChangeEvent);
}

// Divides the cached total by the present buff multiplier instead of adding up the ornaments
// again, so it is only as fresh as that cache.
BigInt AllDataMgr::CurUserSecondEarningNoBuff() const {
    return curUserSecondEarning / D_BuffCtrl::getInst().CurBuffMutiply();
}

BigInt AllDataMgr::getBaseClickEarning(int addLv) const {
    return clickEarningFrom(D_WaterDataCtrl::getInst().getBaseClickEarning(addLv));
}

// The one formula for a tap, shared by the cached earning and the preview of a higher water level,
// so that the two agree. The fish bonus goes on the base first, then the multipliers follow. If
// the base with its bonus is 100 and the multipliers are 2, 1, 5, 3 and 1, a tap earns 3000.
BigInt AllDataMgr::clickEarningFrom(const BigInt& base) const {
    return D_FishDataCtrl::getInst().withFishBonus(base) * curUserWaterInfo->curRewardMutiply *
           D_SkillDataCtrl::getInst().CurSkill3ClickMutiply() * D_BuffCtrl::getInst().CurBuffMutiply() *
           curClickEarningMutiply * curUserMonthCardInfo->CurClickEarningMutiply();
}

bool AllDataMgr::onBuyFishClick(const Shared<UserFishInfo>& info, bool isFree) {
    D_FishDataCtrl& fish = D_FishDataCtrl::getInst();
    if (!pay(fish.CurFishSalePrice(info->row().priceMutiply), isFree))
        return false;
    fish.AddFishInfoLst(info);
    return true;
}

// The event leads to onProsperityUpdate, which also recounts the fish capacity; without it the new
// land would add no room for fish.
bool AllDataMgr::onBuyLandClick(const Shared<UserLandInfo>& info, bool isFree) {
    D_LandDataCtrl& lands = D_LandDataCtrl::getInst();
    if (!pay(lands.CurLandSalePrice(info->row().id), isFree))
        return false;
    lands.AddLandInfoLst(info);
    announce(EventConst::onProsperityUpdateEvent);
    return true;
}

bool AllDataMgr::onBuyOrnamentClick(const Shared<UserOrnamentInfo>& info, const BigInt& price, bool isFree) {
    if (!pay(price, isFree))
        return false;
    D_OrnamentDataCtrl::getInst().AddOrnamentInfo(info);
    return true;
}

bool AllDataMgr::onUpgradeWaterLvClick(int upgradeLv, bool isFree) {
    D_WaterDataCtrl& water = D_WaterDataCtrl::getInst();
    // The price is read before the upgrade because the report below needs what was paid, not the
    // price of the next step.
    const BigInt price = water.getUpgradeLevelPriceXn(upgradeLv);
    // The top level is tested before pay, which would otherwise take the coins for an upgrade that
    // cannot happen.
    if (water.isTopWaterLv() || !pay(price, isFree))
        return false;
    water.onUpgradeWaterLvClick(upgradeLv);
    // Only steps of 1, 10 or 100 levels are reported; other steps still upgrade.
    if (upgradeLv == 1 || upgradeLv == 10 || upgradeLv == 100)
        D_DataPointCtrl::getInst().sendMessage(DataPointMgr::Level_up_coinNum_UpNum_Cilck,
                                               BigUnit::getUnitMorePointString(price), upgradeLv);
    return true;
}

// The diamonds are taken whenever they suffice, even in test mode; isTestFree only lets a short
// balance pass.
bool AllDataMgr::UpgradeSkillLv(int diamonds, UserSkillInfo& info, int lv) {
    if (!ConsumeDiamond(diamonds) && !GameConfig::isTestFree)
        return false;
    D_SkillDataCtrl::getInst().UpgradeSkillLv(info, lv);
    announce(EventConst::onSkillUpgradeEvemt);
    return true;
}

bool AllDataMgr::onBuyBigFish(const Shared<UserFishInfo>& info) {
    D_FishDataCtrl::getInst().AddFishInfoLst(info);
    return true;
}

// The land goes into the treasure box's own list and not through the land controller.
// RemoveLandInfoLst searches that list, and does so only for lands marked TreasureSale.
bool AllDataMgr::onTreasureRewardLand(const Shared<UserLandInfo>& info) {
    curUserTreasureBoxInfo->curUserLandInfoLst.push_back(info);
    announce(EventConst::onProsperityUpdateEvent);
    return true;
}

bool AllDataMgr::onTreasureRewardOranment(const Shared<UserOrnamentInfo>& info) {
    curUserTreasureBoxInfo->curUserOrnamentInfoLst.push_back(info);
    announce(EventConst::onProsperityUpdateEvent);
    return true;
}

// The origin decides which list is searched. An ornament of another origin, or one that its list
// does not hold, gives false and raises no event.
bool AllDataMgr::RemoveOrnamentInfoLst(const Shared<UserOrnamentInfo>& info) {
    const OrnamentUserType origin = info->curOrnamentUserType;
    const bool removed =
        (origin == OrnamentUserType::TreasureSale && curUserTreasureBoxInfo->RemoveOrnamentInfo(info)) ||
        (origin == OrnamentUserType::Sale && D_OrnamentDataCtrl::getInst().RemoveOrnamentInfo(info));
    if (removed) {
        announce(EventConst::onScendEarningUpdateEvent);
        announce(EventConst::onProsperityUpdateEvent);
    }
    return removed;
}

bool AllDataMgr::RemoveLandInfoLst(const Shared<UserLandInfo>& info) {
    if (info->curLandUserType != LandUserType::TreasureSale || !curUserTreasureBoxInfo->RemoveLandInfo(info))
        return false;
    announce(EventConst::onProsperityUpdateEvent);
    return true;
}

// Type 1 uses key 0 and type 5 uses key 4. With the starting table, types 0 and 6 look for keys -1
// and 5, find nothing and change nothing.
bool AllDataMgr::onAddOrnamentTypeMutiply(OrnamentType type, const BigInt& mutiply) {
    const auto entry = curOrnamentTypeMutiplyDic.find(static_cast<int>(type) - 1);
    if (entry == curOrnamentTypeMutiplyDic.end())
        return false;
    entry->second *= mutiply;
    announce(EventConst::onScendEarningUpdateEvent);
    return true;
}

void AllDataMgr::onAddSecondEarningMutiply(const BigInt& mutiply) {
    curSecondEarningMutiply *= mutiply;
    announce(EventConst::onScendEarningUpdateEvent);
}

void AllDataMgr::onAddClickEarningMutiply(const BigInt& mutiply) {
    curClickEarningMutiply *= mutiply;
    announce(EventConst::onClickEarningUpdateEvent);
}

// The exchange sets the mark and returns the old one: the first call sees false and answers true,
// a second sees true and answers false.
bool AllDataMgr::onTaskRewardClick(UserTaskRewardInfo& info) {
    return !std::exchange(info.curIsTake, true);
}

void AllDataMgr::continueReleaseMonthCard() {
    if (curUserMonthCardInfo->IsBuyMonthCard())
        curUserMonthCardInfo->continueReleaseMonthCard();
    else
        startReleaseMonthCard();
}

bool AllDataMgr::getDailyReward() {
    if (curUserMonthCardInfo->IsTakeDailyReward())
        return false;
    curUserMonthCardInfo->getDailyReward();
    return true;
}

// The order matters: the fish and ornament numbers are renewed before the total is read from the
// group controller.
void AllDataMgr::onSecondEarningUpdate() {
    D_FishDataCtrl::getInst().UpdateAllNumAction();
    D_OrnamentDataCtrl::getInst().UpdateAllNumAction();
    updateCurUserSecondEarning();
}

void AllDataMgr::onClickEarningUpdate() {
    D_FishDataCtrl::getInst().UpdateAllNumAction();
    D_WaterDataCtrl::getInst().UpdateAllNumAction();
    updateCurUserClickEarning();
}

// The land numbers come first because the total adds them up, and the prosperity controller runs
// once the new total is stored. The closing event differs from the one that triggers this method,
// so it does not call itself again.
void AllDataMgr::onProsperityUpdate() {
    D_LandDataCtrl::getInst().UpdateAllNumAction();
    updateCurUserProsperity();
    D_ProsperityDataCtrl::getInst().updateAllNumAction();
    updateCurFishMaxCount();
    log::info("更新繁荣度！！！！！");
    announce(EventConst::onProsperityEntityUpdateEvent);
}

void AllDataMgr::onSkillReleaseUpdate() {
    D_SkillDataCtrl::getInst().updateAllNumAction();
}

void AllDataMgr::onBuffUpdate() {
    D_BuffCtrl::getInst().UpdateBuffMutiply();
}

void AllDataMgr::updateCurUserSecondEarning() {
    curUserSecondEarning = D_OrnamentGroupCtrl::getInst().getAllOrnamentSecondEarning();
}

void AllDataMgr::updateCurUserClickEarning() {
    curUserClickEarning = clickEarningFrom(D_WaterDataCtrl::getInst().CurClickEarningBase());
}

// Cached like the earnings. The treasure box is added separately because its lands and ornaments
// are kept in its own lists.
void AllDataMgr::updateCurUserProsperity() {
    curUserProsperity = D_FishDataCtrl::getInst().CurAllFishProsperity() +
                        D_LandDataCtrl::getInst().CurAllLandProsperity() +
                        D_OrnamentDataCtrl::getInst().CurAllOrnamentProsperity() + curFeedFishAddProsperity +
                        curUserTreasureBoxInfo->Prosperity() + D_OrnamentGroupCtrl::getInst().CurAllGroupProsperity();
}

// Adds up in 64 bits and then limits the result to int. Lands providing 5 and 8 places, a bonus of
// 2 and no group places give 10 + 13 + 2 = 25. Lands in the treasure box's list are not counted
// here.
void AllDataMgr::updateCurFishMaxCount() {
    curFishMaxCount = saturated(kBaseFishPlaces + sumOf(curUserLandInfoLst, &LandInfo::provide_FishCount) +
                                curAddFishMaxCount + D_OrnamentGroupCtrl::getInst().curAddFishCount());
}

} // namespace tess
