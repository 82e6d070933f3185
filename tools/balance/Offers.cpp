/*
 * Lists the purchases open at this moment, each with its price, an estimate of the coins per
 * second it adds, and a closure that makes the purchase. listOffers builds a Market, which works
 * out the income once and then goes through islands, fish, ornaments, lands and water, measuring
 * against that same income where a gain is a share of it. The closures refer to live rows of the
 * game data, so those rows must outlive the offers. Listing buys nothing; coins are spent only
 * when a closure is called.
 */
#include "balance/Offers.h"

#include "economy/AllDataHelper.h"
#include "economy/AllDataMgr.h"
#include "economy/controllers/Buyable.h"
#include "economy/controllers/D_BuffCtrl.h"
#include "economy/controllers/D_FishDataCtrl.h"
#include "economy/controllers/D_LandDataCtrl.h"
#include "economy/controllers/D_OrnamentDataCtrl.h"
#include "economy/controllers/D_OrnamentGroupCtrl.h"
#include "economy/controllers/D_SkillDataCtrl.h"
#include "economy/controllers/D_WaterDataCtrl.h"
#include "economy/money/AllMathfUtils.h"
#include "framework/resources/ResourcesMgr.h"

namespace tess {
namespace {

/// Nobody fills a tank with one ornament, however cheap.
constexpr int kMostCopies = 3;

AllDataMgr& data() {
    return AllDataMgr::getInst();
}

// Divides out the multiplier that is running, so that a passing boost does not make one moment's
// estimates look better than another's.
double withoutBuffs(const BigInt& earning) {
    return earning.get_d() / D_BuffCtrl::getInst().CurBuffMutiply().get_d();
}

// Pays only if the island is still locked, so calling it again costs nothing.
bool unlock(UserOrnamentGroupInfo& island) {
    island.isUnLock = island.isUnLock || data().ConsumeEarning(island.UnLock_Price());
    return island.isUnLock;
}

// Pays for the island first and the slot second. If the coins run out in between, the island stays
// unlocked, the result is false, and a later try pays for the slot alone.
bool buySlot(UserOrnamentGroupInfo& island, int slot) {
    D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
    if (!unlock(island) || !data().ConsumeEarning(groups.getCurOrnamentGroupOrnamentBuyPrice(island.id(), slot)))
        return false;
    const OrnamentGroupInfo& row = *island.curOrnamentGroupInfo;
    const GameExcelCfg& tables = ResourcesMgr::getInst();
    if (slot == UserOrnamentGroupInfo::kLandSlot) {
        groups.AddLandInfoLst(std::make_shared<UserLandInfo>(tables.getLandInfo(row.LandId), LandUserType::PackageSale),
                              row.id);
    } else {
        // Ornaments begin at slot 2, which takes entry 0 of the list; slot 4 takes entry 2.
        const auto ornament = tables.getOrnamentInfo(row.OrnamentIdLst.at(slot - 2));
        groups.AddOrnamentInfoLst(std::make_shared<UserOrnamentInfo>(ornament, OrnamentUserType::PackageSale), row.id,
                                  slot);
    }
    return true;
}

/// Gathers the offers of one moment.
class Market {
public:
    explicit Market(const Habits& habits) : habits_(habits), income_(incomeOf(habits)) {}

    // Hands over the gathered offers and leaves the Market spent, hence callable only on a
    // temporary or a moved one.
    std::vector<Offer> list() && {
        for (const auto& island : data().curUserOrnamentGroupInfoLst) {
            if (island->IsUnLockPreGroup() && !island->IsBuyAllOrnament())
                offerSlot(*island);
            if (island->IsUnLockLand() && island->lv < island->maxLv)
                offerLevels(*island);
        }
        for (const auto& row : data().curSaleFishInfoLst)
            offerFish(*row);
        for (const auto& row : data().curSaleOrnamentInfoLst)
            offerOrnament(*row);
        for (const auto& row : data().curSaleLandInfoLst)
            offerLand(*row);
        offerWater();
        return std::move(offers_);
    }

private:
    /// A land earns nothing, but is the way to the ornament after it, and is valued like that.
    void offerSlot(UserOrnamentGroupInfo& island) {
        const D_OrnamentGroupCtrl& groups = D_OrnamentGroupCtrl::getInst();
        // Slots are filled in order, so only the next one is offered.
        const int slot = island.curOrnamentLandCount() + 1;
        // The unlock price is added while the island is locked, because buySlot pays both.
        const BigInt price = groups.getCurOrnamentGroupOrnamentBuyPrice(island.id(), slot) +
                             (island.isUnLock ? BigInt(0) : island.UnLock_Price());
        const double gain = withoutBuffs(groups.getCurOrnamentGroupOrnamentEarning(island.id(), std::max(slot, 2)));
        offers_.push_back({Goods::Slot, price.get_d(), gain * habits_.earningSeconds, true,
                           [&island, slot] { return buySlot(island, slot); }});
    }

    void offerLevels(UserOrnamentGroupInfo& island) {
        // The gain is the rise of one payout divided by the seconds it takes: from 100 to 160
        // every 4 seconds adds 15 coins per second. The levels are captured by value, since the
        // closure outlives this call.
        const auto offer = [&](int levels, const BigInt& price, const BigInt& nextStep) {
            const double gain =
                BigInt(nextStep - island.curSingleEarning).get_d() / island.curSingleUpgradeEarningTime();
            offers_.push_back({Goods::IslandLevel, price.get_d(), gain, false, [&island, levels] {
                                   return D_OrnamentGroupCtrl::getInst().onOrnamentGroupUpgrade(island, levels);
                               }});
        };
        offer(1, island.curUpgradeVauleX1, island.curNextSingleEarningX1);
        offer(10, island.curUpgradeVauleX10, island.curNextSingleEarningX10);
    }

    /// A species is bought again only when there is no new one to wait for: every fish makes the next far dearer.
    void offerFish(FishInfo& row) {
        const D_FishDataCtrl& fish = D_FishDataCtrl::getInst();
        // A missing small species counts even while its conditions are unmet, so it still holds
        // back second copies of the others.
        const auto isMissing = [&](const auto& other) {
            return other->id <= AllDataHelper::kLastSmallFishId && !fish.HaveUserFish(other->id);
        };
        const bool isNew = !fish.HaveUserFish(row.id);
        // Left out are the species beyond the small ones, locked rows, all fish once the tank is
        // full, and repeats while a small species is missing.
        if (row.id > AllDataHelper::kLastSmallFishId || !CanBuy2(row) ||
            fish.CurFishAllCount_AddAds() >= data().CurFishMaxCount() ||
            (!isNew && std::ranges::any_of(data().curSaleFishInfoLst, isMissing)))
            return;

        // Starting from 1 keeps the divisor above zero in an empty tank. Owned small fish of 2 and
        // 3 make 6 shares, so another of 3 is valued at half of the slot and tap income; huge fish
        // add no share.
        double smallFishShares = 1;
        for (const auto& owned : data().curUserFishInfoLst)
            smallFishShares += owned->row().isHuge() ? 0 : owned->row().earningMutiply;
        const double gain = (income_.slots + income_.taps) * row.earningMutiply / smallFishShares;
        offers_.push_back({Goods::Fish, fish.CurFishSalePrice(row.priceMutiply).get_d(), gain, isNew, [&row] {
                               return data().onBuyFishClick(
                                   std::make_shared<UserFishInfo>(row.getCopyInfo(), UserFishType::Normal), false);
                           }});
    }

    void offerOrnament(OrnamentInfo& row) {
        const D_OrnamentDataCtrl& ornaments = D_OrnamentDataCtrl::getInst();
        const int copies = ornaments.CurOrnamentInfoCount(row.id);
        if (copies >= kMostCopies || !CanBuy2(row))
            return;
        // The closure keeps this price and passes it on, so the purchase is made at the price that
        // was listed.
        const BigInt price = ornaments.getCurOrnamentPrice(row.id);
        // Earnings of ornaments are taken as percentages on top of a base of 100: with a total of
        // 100, one that adds 20 raises the slot income by 20 / 200, a tenth.
        const double share = ornaments.CurOrnamentNextEarning(row).get_d() / (100 + ornaments.totalEarning().get_d());
        offers_.push_back({Goods::Ornament, price.get_d(), income_.slots * share, copies == 0, [&row, price] {
                               const auto ornament =
                                   std::make_shared<UserOrnamentInfo>(row.getCopyInfo(), OrnamentUserType::Sale);
                               return data().onBuyOrnamentClick(ornament, price, false);
                           }});
    }

    void offerLand(const LandInfo& row) {
        const D_LandDataCtrl& lands = D_LandDataCtrl::getInst();
        if (lands.HaveUserLand(row.id))
            return;
        // A land adds no income, so its gain is 0 and only its novelty speaks for it.
        offers_.push_back({Goods::Land, lands.CurLandSalePrice(row.id).get_d(), 0, true, [&row] {
                               return data().onBuyLandClick(
                                   std::make_shared<UserLandInfo>(row.getCopyInfo(), LandUserType::Sale), false);
                           }});
    }

    /// A level is valued with its share of the doubling at the next reward level.
    void offerWater() {
        const D_WaterDataCtrl& water = D_WaterDataCtrl::getInst();
        if (water.isTopWaterLv())
            return;
        int toReward = 1;
        // Counts the levels up to the next one that brings a reward, at least 1.
        while (!AllMathfUtils::getRewardStack(water.CurWaterLv() + toReward))
            ++toReward;
        const auto offer = [&](int levels, const BigInt& price) {
            const double growth = water.getBaseClickEarning(levels).get_d() / water.CurClickEarningBase().get_d();
            // With the reward 4 levels away, one level counts as 1.25 and ten as the full 2. If
            // the base also grows by 1.2, one level gives 1.2 * 1.25 - 1, half of the tap income.
            const double doubling = 1 + std::min(1.0, static_cast<double>(levels) / toReward);
            offers_.push_back({Goods::Water, price.get_d(), income_.taps * (std::max(growth, 1.0) * doubling - 1),
                               false, [levels] { return data().onUpgradeWaterLvClick(levels, false); }});
        };
        offer(1, water.CurUpgradeLevelPriceX1());
        offer(10, water.CurUpgradeLevelPriceX10());
    }

    Habits habits_;
    Income income_;
    std::vector<Offer> offers_;
};

} // namespace

Income incomeOf(const Habits& habits) {
    Income income;
    income.slots = withoutBuffs(data().CurUserSecondEarning()) * habits.earningSeconds;
    // The click multiplier of the third skill is taken out along with the buffs: a click of 600
    // under a buff of 2 and a skill of 3, at 4 taps a second, counts as 400.
    income.taps = withoutBuffs(data().CurUserClickEarning()) * habits.taps /
                  D_SkillDataCtrl::getInst().CurSkill3ClickMutiply().get_d();
    for (const auto& island : data().curUserOrnamentGroupInfoLst)
        if (island->IsUnLockLand())
            income.piles += island->curSingleEarning.get_d() / island->curSingleUpgradeEarningTime();
    return income;
}

std::vector<Offer> listOffers(const Habits& habits) {
    return Market(habits).list();
}

} // namespace tess
