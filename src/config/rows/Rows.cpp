/*
 * Makes fresh copies of table rows, so that a caller can change its copy and leave the table as it
 * was. Each getCopyInfo() goes through copyRow(), which turns the row's column count into a list
 * of indexes, and copyColumns() then assigns those members one by one. This relies on TESS_RECORD
 * listing the sheet's columns first and the run-time members after them.
 */
#include "config/Members.h"
#include "config/rows/FishInfo.h"
#include "config/rows/GameDetailInfo.h"
#include "config/rows/GuideInfo.h"
#include "config/rows/KnapsackInfo.h"
#include "config/rows/LandInfo.h"
#include "config/rows/OrnamentGroupInfo.h"
#include "config/rows/OrnamentInfo.h"
#include "config/rows/ProsperityInfo.h"
#include "config/rows/ShopInfo.h"
#include "config/rows/SkillInfo.h"
#include "config/rows/TaskInfo.h"

#include <iterator>
#include <tuple>
#include <utility>

namespace tess {
namespace {

// Both rows unpack the same member list, so one index names the same member on either side. In
// FishInfo, indexes 0 to 13 run from id to languageNameId; index 14, lock_ornamentId, is not
// copied.
template <class Row, std::size_t... Column>
Shared<Row> copyColumns(const Row& row, std::index_sequence<Column...>) {
    // Starts from a default row, so members past the last column keep their initial values, such
    // as curState at -1.
    auto copy = std::make_shared<Row>();
    row.withMembers([&](const auto&... from) {
        copy->withMembers(
            [&](auto&... to) { ((std::get<Column>(std::tie(to...)) = std::get<Column>(std::tie(from...))), ...); });
    });
    return copy;
}

template <class Row>
Shared<Row> copyRow(const Row& row) {
    return copyColumns(row, std::make_index_sequence<columnCount<Row>()>());
}

} // namespace

// clang-format off
Shared<GameDetailInfo> GameDetailInfo::getCopyInfo() const { return copyRow(*this); }
Shared<FishInfo> FishInfo::getCopyInfo() const { return copyRow(*this); }
Shared<LandInfo> LandInfo::getCopyInfo() const { return copyRow(*this); }
Shared<OrnamentInfo> OrnamentInfo::getCopyInfo() const { return copyRow(*this); }
Shared<OrnamentGroupInfo> OrnamentGroupInfo::getCopyInfo() const { return copyRow(*this); }
Shared<SkillInfo> SkillInfo::getCopyInfo() const { return copyRow(*this); }
Shared<KnapsackInfo> KnapsackInfo::getCopyInfo() const { return copyRow(*this); }
Shared<ShopInfo> ShopInfo::getCopyInfo() const { return copyRow(*this); }
Shared<TaskInfo> TaskInfo::getCopyInfo() const { return copyRow(*this); }
Shared<ProsperityInfo> ProsperityInfo::getCopyInfo() const { return copyRow(*this); }
Shared<GuideInfo> GuideInfo::getCopyInfo() const { return copyRow(*this); }
// clang-format on

SharedList<OrnamentInfo> GameUtils::getTypeOfOrnamentInfoLst(const SharedList<OrnamentInfo>& rows, OrnamentType type) {
    SharedList<OrnamentInfo> found;
    // Copies the pointers, not the rows, so a change through the result shows in the source list
    // too. Every pointer in the list must be non-null.
    std::ranges::copy_if(rows, std::back_inserter(found),
                         [type](const auto& row) { return row->OrnamentType() == type; });
    return found;
}

} // namespace tess
