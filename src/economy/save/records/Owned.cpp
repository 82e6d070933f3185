#include "economy/AllDataMgr.h"
#include "framework/resources/ResourcesMgr.h"
#include "framework/utils/GameDataUtils.h"

// The records of owned fish, lands and ornaments.
namespace tess {
namespace {

bool isTaken(std::int64_t id) {
    const auto holdsIt = [id](const auto& records) {
        return std::ranges::any_of(records, [id](const auto& record) { return record->uniqueID == id; });
    };
    const AllDataMgr& data = AllDataMgr::getInst();
    if (holdsIt(data.curUserLandInfoLst) || holdsIt(data.curUserOrnamentInfoLst) ||
        holdsIt(data.curPackageUserLandInfoLst) || holdsIt(data.curPackageUserOrnamentInfoLst))
        return true;
    const UserTreasureBoxInfo* box = data.curUserTreasureBoxInfo.get();
    return box && (holdsIt(box->curUserLandInfoLst) || holdsIt(box->curUserOrnamentInfoLst) ||
                   (box->curUserTB_LandInfo && box->curUserTB_LandInfo->uniqueID == id));
}

/// The digits of the row's id, then those of an instance id. Instance ids run ahead of the clock and start over with
/// every run, so after a quick restart or a clock set back the first tries may be in the save already.
std::int64_t newUniqueID(int rowId) {
    // Seven digits are what fits in front of the clock's eleven.
    constexpr int kRowIdLimit = 10'000'000;
    const std::string prefix = std::to_string(rowId % kRowIdLimit);
    std::int64_t id = 0;
    do
        id = std::stoll(prefix + std::to_string(GameDataUtils::getInstanceID()));
    while (isTaken(id));
    return id;
}

/// A row that the tables have dropped since is copied from the record.
template <class Row>
Shared<Row> freshRow(const Table<Row>& table, const Row& saved) {
    const Shared<Row> row = table.getData(saved.id);
    return row ? row : saved.getCopyInfo();
}

} // namespace

UserFishInfo::UserFishInfo(Shared<FishInfo> info, UserFishType userFishType)
    : curFishInfo(std::move(info)), createTime(GameDataUtils::getCurDayString()), curUserFishType(userFishType) {}

UserLandInfo::UserLandInfo(Shared<LandInfo> landInfo, LandUserType landUserType)
    : curLandUserType(landUserType), curLandInfo(std::move(landInfo)), uniqueID(newUniqueID(curLandInfo->id)),
      createTime(GameDataUtils::getCurDayString()) {}

Shared<UserLandInfo> UserLandInfo::getCopyInfo() const {
    auto copy = std::make_shared<UserLandInfo>(*this);
    copy->curLandInfo = freshRow(ResourcesMgr::getInst().landData, row());
    return copy;
}

UserOrnamentInfo::UserOrnamentInfo(Shared<OrnamentInfo> ornamentInfo, OrnamentUserType ornamentUserType)
    : curOrnamentUserType(ornamentUserType), curOrnamentInfo(std::move(ornamentInfo)),
      uniqueID(newUniqueID(curOrnamentInfo->id)), createTime(GameDataUtils::getCurDayString()) {}

Shared<UserOrnamentInfo> UserOrnamentInfo::getCopyInfo() const {
    auto copy = std::make_shared<UserOrnamentInfo>(*this);
    copy->curOrnamentInfo = freshRow(ResourcesMgr::getInst().ornamentData, row());
    return copy;
}

} // namespace tess
