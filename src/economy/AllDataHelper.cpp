/*
 * Builds the starting state of a game out of the configuration tables and a few fixed values.
 * Table lists are filtered by id or by shop type, and where the player's progress is kept per row,
 * each row is wrapped in a fresh record. newGame calls the other builders and gathers their
 * results in one Archive. The gift packs are also asked for when an old archive is taken over, to
 * fill in packs it lacks.
 */
#include "economy/AllDataHelper.h"

#include "economy/money/AllMathfUtils.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/utils/GameDataUtils.h"

namespace tess::AllDataHelper {
namespace {

const GameExcelCfg& tables() {
    return ResourcesMgr::getInst();
}

// Filters its own by-value copy, so the caller's list stays whole, and keeps the order. The limit
// itself is included: with lastId 1000, row 1000 stays and row 1001 goes.
template <class Row>
SharedList<Row> upToId(SharedList<Row> rows, int lastId) {
    std::erase_if(rows, [&](const Shared<Row>& row) { return row->id > lastId; });
    return rows;
}

// Makes one record per row, in row order; no rows give an empty list. The extra arguments are
// passed on as copies and not moved, because each further record needs them again.
template <class Record, class Row, class... Extra>
SharedList<Record> recordsOf(const SharedList<Row>& rows, Extra... extra) {
    SharedList<Record> records;
    for (const Shared<Row>& row : rows)
        records.push_back(std::make_shared<Record>(row, extra...));
    return records;
}

// The chests of both periods come from the shop table, so rows of other shop types are dropped
// before the rest are wrapped. The reward type is stored in each record through the extra argument
// of recordsOf.
SharedList<UserTaskRewardInfo> chests(ShopType shopType, UserTaskRewardType rewardType) {
    SharedList<ShopInfo> rows = tables().getShopInfoLst();
    std::erase_if(rows, [&](const Shared<ShopInfo>& row) { return row->type() != shopType; });
    return recordsOf<UserTaskRewardInfo>(rows, rewardType);
}

/// Completes a pack with what both have in common.
Shared<UserGiftInfo> giftPack(UserGiftInfo gift) {
    // Seven days of 24 hours give 168.
    constexpr float kWeekInHours = 168;
    gift.isLimited = true;
    gift.limitedTime = kWeekInHours;
    gift.addClickEarningMutiply = 5;
    gift.addSecondEarningMutiply = 5;
    gift.addProsperity = 10;
    return std::make_shared<UserGiftInfo>(std::move(gift));
}

} // namespace

// Fields not assigned here keep the defaults of Archive. The totals cached by AllDataMgr are not
// part of it and must be computed afterwards.
Archive newGame() {
    Archive game;
    game.curUserEarning = AllMathfUtils::UserDefalutEarning();
    game.curStartGameTime = GameDataUtils::getCurDayTotalSeconds();
    game.curSaleFishInfoLst = tables().getFishInfoLst();
    game.curSaleLandInfoLst = getDefalutSaleLandInfo();
    game.curSaleOrnamentInfoLst = getDefalutSaleOrnamentInfo();
    game.curUSerSkillInfoLst = getDefaultSkillInfoLst();
    game.curUserProsperityInfoLst = getDefaultProsperityInfoLst();
    game.curUserTaskInfoLst = getDefaultTaskInfoLst();
    game.curDailyTaskRewardInfoLst = getDefaultDailyTaskRewardInfoLst();
    game.curWeekTaskRewardInfoLst = getDefaultWeekTaskRewardInfoLst();
    game.curOrnamentTypeMutiplyDic = getDefaultOrnamentTypeMutiply();
    game.curUserTreasureBoxInfo = std::make_shared<UserTreasureBoxInfo>(TreasureBoxState::None);
    game.curUserGuideInfo = std::make_shared<UserGuideInfo>(tables().getGuideInfoLst());
    game.curUserRedPointInfo = getDefaultUserRedPointInfo();
    game.curUserGiftInfoDic = getUserGiftInfoDic();
    game.curUserOrnamentGroupInfoLst = getDefaultOrnamentGroupInfo();
    return game;
}

SharedList<LandInfo> getDefalutSaleLandInfo() {
    return upToId(tables().getLandInfoLst(), kLastSaleLandId);
}

SharedList<OrnamentInfo> getDefalutSaleOrnamentInfo() {
    return upToId(tables().getOrnamentInfoLst(), kLastSaleOrnamentId);
}

SharedList<GameDetailInfo> getDefalutExcelInfoLst() {
    return tables().getGameDetailInfoLst();
}

SharedList<UserSkillInfo> getDefaultSkillInfoLst() {
    return recordsOf<UserSkillInfo>(tables().getSkillInfoLst());
}

SharedList<UserProsperityInfo> getDefaultProsperityInfoLst() {
    return recordsOf<UserProsperityInfo>(tables().getProsperityInfoLst());
}

SharedList<UserTaskInfo> getDefaultTaskInfoLst() {
    return recordsOf<UserTaskInfo>(tables().getTaskInfoLst());
}

SharedList<UserTaskRewardInfo> getDefaultDailyTaskRewardInfoLst() {
    return chests(ShopType::DailyReward, UserTaskRewardType::Daily);
}

SharedList<UserTaskRewardInfo> getDefaultWeekTaskRewardInfoLst() {
    return chests(ShopType::WeeklyReward, UserTaskRewardType::Week);
}

// The keys are the ornament type minus one, as onAddOrnamentTypeMutiply looks them up, so types 1
// to 5 have an entry. They start at 1 because later bonuses are multiplied in; a 0 would stay 0
// for good.
Dictionary<int, BigInt> getDefaultOrnamentTypeMutiply() {
    return {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}};
}

// Walks the same filtered list as the land catalogue, so a land above kLastSaleLandId gets no
// entry.
Shared<UserRedPointInfo> getDefaultUserRedPointInfo() {
    auto info = std::make_shared<UserRedPointInfo>();
    for (const auto& land : getDefalutSaleLandInfo())
        info->landRedPointLst.push_back(std::make_shared<RedPointItemStruct>(RedPointItemStruct{.id = land->id}));
    return info;
}

SharedList<UserOrnamentGroupInfo> getDefaultOrnamentGroupInfo() {
    return recordsOf<UserOrnamentGroupInfo>(tables().getOrnamentGroupInfoLst());
}

// Each key must match the giftType inside its pack, since takeOver tests for missing packs by key
// alone.
Dictionary<GiftType, Shared<UserGiftInfo>> getUserGiftInfoDic() {
    return {{GiftType::Novice, getNoviceGiftInfo()}, {GiftType::Advance, getAdvanceGiftInfo()}};
}

// Fish 4001 lies above kLastSmallFishId. The fields left out here are filled in by giftPack, which
// would overwrite them if they were given.
Shared<UserGiftInfo> getNoviceGiftInfo() {
    return giftPack({.priceEn = 0.99F,
                     .priceCh = 6,
                     .giftType = GiftType::Novice,
                     .rewardFishLst = {4001},
                     .rewardKnapsackDic = {{1003, 2}, {1104, 2}}});
}

Shared<UserGiftInfo> getAdvanceGiftInfo() {
    return giftPack({.priceEn = 4.99F,
                     .priceCh = 30,
                     .giftType = GiftType::Advance,
                     .rewardFishLst = {4003},
                     .rewardKnapsackDic = {{1001, 3}, {1105, 3}}});
}

} // namespace tess::AllDataHelper
