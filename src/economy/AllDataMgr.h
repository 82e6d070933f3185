#pragma once

#include "economy/save/Archive.h"
#include "framework/Singleton.h"

#include <cstdint>

namespace tess {

/// The live state of the player, and the only place where coins and diamonds change.
///
/// It has every field of the Archive; the controllers work on these very lists and records. Spending is all or nothing:
/// a short balance gives false and changes nothing. Every change of money is announced on the event bus.
///
/// The earnings, the prosperity and the fish capacity are caches. Whoever changes one of their inputs raises
/// onClickEarningUpdateEvent, onScendEarningUpdateEvent or onProsperityUpdateEvent.
class AllDataMgr : public Singleton<AllDataMgr>, public Archive {
public:
    void Init();

    /// Takes over the archive that ArchiveMgr has read, or starts a new game; binds the controllers; rolls the day
    /// over; ends an expired month card; counts the start. From then on every save of ArchiveMgr holds this state.
    void loadSave();
    /// Becomes a new game, and empties the preferences and the stored password. The caches wait for InitDataCtrl.
    void clearSave();
    /// Binds the controllers to the state and fills every cache. May be called again.
    void InitDataCtrl();
    /// Renews the daily allowances and tasks, and every seventh time the weekly ones.
    void onNewDay();
    /// Copies the state into an archive, except for the password, which goes to the credential store.
    void save(Archive& archive);

    bool ConsumeEarning(const BigInt& amount);
    void AddEarning(const BigInt& amount);
    void AddSecondEarning() { AddEarning(curUserSecondEarning); }
    bool ConsumeDiamond(int count);
    /// Stops at the largest int.
    void AddDiamond(int count);

    const BigInt& CurUserClickEarning() const { return curUserClickEarning; }
    const BigInt& CurUserSecondEarning() const { return curUserSecondEarning; }
    BigInt CurUserSecondEarningNoBuff() const;
    std::int64_t CurUserProsperity() const { return curUserProsperity; }
    int CurFishMaxCount() const { return curFishMaxCount; }
    /// What a tap would earn with the water that many levels higher.
    BigInt getBaseClickEarning(int addLv) const;

    // Purchases. The price is taken whenever the coins suffice; `isFree` only lets one go ahead when they do not.
    bool onBuyFishClick(const Shared<UserFishInfo>& info, bool isFree);
    bool onBuyLandClick(const Shared<UserLandInfo>& info, bool isFree);
    bool onBuyOrnamentClick(const Shared<UserOrnamentInfo>& info, const BigInt& price, bool isFree);
    /// Near the top level only the levels that are left are bought; at the top, nothing is.
    bool onUpgradeWaterLvClick(int upgradeLv, bool isFree);
    bool UpgradeSkillLv(int diamonds, UserSkillInfo& info, int lv);

    // Grants, which always go ahead.
    bool onBuyBigFish(const Shared<UserFishInfo>& info);
    bool onBuyAdsFishClick(const Shared<UserFishInfo>& info) { return onBuyBigFish(info); }
    bool onTreasureRewardLand(const Shared<UserLandInfo>& info);
    bool onTreasureRewardOranment(const Shared<UserOrnamentInfo>& info);

    /// Gives up an ornament of the catalogue or of the treasure box. Those of groups cannot be.
    bool RemoveOrnamentInfoLst(const Shared<UserOrnamentInfo>& info);
    /// Gives up a land of the treasure box. Other lands cannot be.
    bool RemoveLandInfoLst(const Shared<UserLandInfo>& info);

    // Permanent multipliers. The first is false for a type that has none.
    bool onAddOrnamentTypeMutiply(OrnamentType type, const BigInt& mutiply);
    void onAddSecondEarningMutiply(const BigInt& mutiply);
    void onAddClickEarningMutiply(const BigInt& mutiply);

    /// Marks a liveness chest as taken; false if it was. The caller checks the points and grants the items.
    static bool onTaskRewardClick(UserTaskRewardInfo& info);

    void startReleaseMonthCard() { curUserMonthCardInfo->startReleaseMonthCard(); }
    /// Extends a running card, or starts one.
    void continueReleaseMonthCard();
    /// Marks the card's reward as taken; false if it was. The caller grants the items.
    bool getDailyReward();
    void stopReleaseMontCard() { curUserMonthCardInfo->stopReleaseMonthCard(); }

    // The listeners that refresh the caches.
    void onSecondEarningUpdate();
    void onClickEarningUpdate();
    void onProsperityUpdate();
    void onSkillReleaseUpdate();
    void onBuffUpdate();

private:
    bool pay(const BigInt& price, bool isFree) { return ConsumeEarning(price) || isFree; }
    BigInt clickEarningFrom(const BigInt& base) const;
    void updateCurUserSecondEarning();
    void updateCurUserClickEarning();
    void updateCurUserProsperity();
    void updateCurFishMaxCount();
    void takeOver(const Archive& archive);

    BigInt curUserClickEarning;
    BigInt curUserSecondEarning;
    std::int64_t curUserProsperity = 0;
    int curFishMaxCount = 0;
};

} // namespace tess
