#pragma once

#include "economy/save/records/UserOrnamentInfo.h"
#include "framework/Singleton.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace tess {

/// The ornaments of the catalogue: those bought, their prices, their bonus and their dots. The ornaments of groups and
/// of the treasure box belong to those. Ornaments are bought and sold through AllDataMgr.
///
/// Rows of one type, size and `ornamentGroupType` form a family: buying any member raises the price of all, and each
/// further member earns more. An "earning" here is a percentage added to what every group slot earns.
class D_OrnamentDataCtrl : public Singleton<D_OrnamentDataCtrl> {
public:
    void Init();
    /// Recomputes every price.
    void UpdateAllNumAction();

    // By row id: the price of the next one, and what the family's latest purchase cost. An unknown id, here and
    // below, is logged and gives 0.
    BigInt getCurOrnamentPrice(int id) const;
    BigInt getCurOrnamentPrePrice(int id) const;
    // By `uniqueID`: what an owned ornament earns, and what the next of its family would.
    BigInt getCurOrnamentEarning(std::int64_t id) const;
    BigInt getCurOrnamentNextEarning(std::int64_t id) const;
    /// What buying one more of this row would add.
    BigInt CurOrnamentNextEarning(const OrnamentInfo& info) const;
    /// The earnings of all owned ornaments together.
    const BigInt& totalEarning() const { return earningSum; }

    void AddOrnamentInfo(const Shared<UserOrnamentInfo>& info);
    /// Raises no event; false when the ornament is not owned.
    bool RemoveOrnamentInfo(const Shared<UserOrnamentInfo>& info);

    int CurOrnamentInfoCount(int id) const;
    bool HaveUserOrnament(int id) const { return CurOrnamentInfoCount(id) > 0; }
    std::int64_t CurAllOrnamentProsperity() const;
    /// When the first ornament of a kind was bought, or "0000/00/00".
    std::string getCreateOrnamentTime(int id) const;

    /// Refreshes the newly-buyable flags, and says whether any is set.
    bool haveFunctionDianOrnament();
    /// Whether a row of each type, Plant first, has its flag set. Refreshes nothing.
    std::array<bool, 5> haveFunctionRedPoint_Sort() const;
    // Kinds that are new in the album.
    bool havePictureDianOrnament() const;
    bool havePictureItemDianOrnament(int id) const;
    void setPictureItemDianClose(int id);

    // Kinds on sale that are owned or buyable now; owned or unlocked; owned.
    int getUndecoOrnamentCount();
    int getUndecoOrnamentCount2();
    int getUserHaveFishCount() const;

    // Each sets one entry, until it is next recomputed.
    void updateCurOrnamentPriceDic(int id, const BigInt& price) { curOrnamentPriceDic[id] = price; }
    void updateCurOrnamentPrePriceDic(int id, const BigInt& price) { curOrnamentPrePriceDic[id] = price; }
    void updateCurOrnamentEarningDic(std::int64_t id, const BigInt& earning) { curOrnamentEarningDic[id] = earning; }
    void updateCurOrnamentNextEarningDic(std::int64_t id, const BigInt& earning) {
        curOrnamentNextEarningDic[id] = earning;
    }

private:
    using Amounts = std::map<std::int64_t, BigInt>;

    static BigInt amountOf(const Amounts& amounts, std::int64_t id);
    void updateEarnings();

    Amounts curOrnamentPriceDic;
    Amounts curOrnamentPrePriceDic;
    Amounts curOrnamentEarningDic;
    Amounts curOrnamentNextEarningDic;
    BigInt earningSum;
};

} // namespace tess
