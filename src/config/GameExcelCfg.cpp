/*
 * Answers lookups by id, and requests for whole lists, by passing each on to the table that holds
 * that type of row. The copying and the handling of a missing id happen in the tables. Texts have
 * no getter here: callers go to `languageData` itself, which returns a pointer to its own row.
 */
#include "config/GameExcelCfg.h"

namespace tess {

// clang-format off
Shared<GameDetailInfo> GameExcelCfg::getGameDetailInfo(int id) const { return excelData.getData(id); }
// From here on each table is named after its type of row; only the game details above break the
// pattern, being kept in `excelData`.
Shared<FishInfo> GameExcelCfg::getFishInfo(int id) const { return fishData.getData(id); }
Shared<LandInfo> GameExcelCfg::getLandInfo(int id) const { return landData.getData(id); }
Shared<OrnamentInfo> GameExcelCfg::getOrnamentInfo(int id) const { return ornamentData.getData(id); }
Shared<ProsperityInfo> GameExcelCfg::getProsperityInfo(int id) const { return prosperityData.getData(id); }
Shared<SkillInfo> GameExcelCfg::getSkillInfo(int id) const { return skillData.getData(id); }
Shared<KnapsackInfo> GameExcelCfg::getKnapsackInfo(int id) const { return knapsackData.getData(id); }
Shared<ShopInfo> GameExcelCfg::getShopInfo(int id) const { return shopData.getData(id); }
Shared<TaskInfo> GameExcelCfg::getTaskInfo(int id) const { return taskData.getData(id); }
Shared<GuideInfo> GameExcelCfg::getGuideInfo(int id) const { return guideData.getData(id); }
// A further table needs its two getters here, and also its name in the TESS_RECORD list of the
// header, since the JSON code finds the tables through that list.
Shared<OrnamentGroupInfo> GameExcelCfg::getOrnamentGroupInfo(int id) const { return ornamentGroupData.getData(id); }

// The caller may change what it receives, so each call has to copy the whole table. Fetch a list
// once before a loop, and use the getters by id when a single row is enough. Changes to the copies
// do not reach the table.
SharedList<GameDetailInfo> GameExcelCfg::getGameDetailInfoLst() const { return excelData.getDataLst(); }
SharedList<FishInfo> GameExcelCfg::getFishInfoLst() const { return fishData.getDataLst(); }
SharedList<LandInfo> GameExcelCfg::getLandInfoLst() const { return landData.getDataLst(); }
SharedList<OrnamentInfo> GameExcelCfg::getOrnamentInfoLst() const { return ornamentData.getDataLst(); }
SharedList<ProsperityInfo> GameExcelCfg::getProsperityInfoLst() const { return prosperityData.getDataLst(); }
SharedList<SkillInfo> GameExcelCfg::getSkillInfoLst() const { return skillData.getDataLst(); }
SharedList<KnapsackInfo> GameExcelCfg::getKnapsackInfoLst() const { return knapsackData.getDataLst(); }
SharedList<ShopInfo> GameExcelCfg::getShopInfoLst() const { return shopData.getDataLst(); }
SharedList<TaskInfo> GameExcelCfg::getTaskInfoLst() const { return taskData.getDataLst(); }
SharedList<GuideInfo> GameExcelCfg::getGuideInfoLst() const { return guideData.getDataLst(); }
SharedList<OrnamentGroupInfo> GameExcelCfg::getOrnamentGroupInfoLst() const { return ornamentGroupData.getDataLst(); }
// clang-format on

} // namespace tess
