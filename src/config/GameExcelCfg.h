#pragma once

#include "config/LanguageData.h"
#include "config/Table.h"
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

#include <string>
#include <string_view>

namespace tess {

using GameDetailData = Table<GameDetailInfo>;
using FishData = Table<FishInfo>;
using LandData = Table<LandInfo>;
using OrnamentData = Table<OrnamentInfo>;
using ProsperityData = Table<ProsperityInfo>;
using SkillData = Table<SkillInfo>;
using KnapsackData = Table<KnapsackInfo>;
using ShopData = Table<ShopInfo>;
using TaskData = Table<TaskInfo>;
using GuideData = Table<GuideInfo>;
using OrnamentGroupData = Table<OrnamentGroupInfo>;

/// The twelve configuration tables, read-only once loaded. Every lookup hands out copies that the caller may keep and
/// change; a missing id is logged as a problem and answered with null.
struct GameExcelCfg {
    GameDetailData excelData;
    LanguageData languageData;
    FishData fishData;
    LandData landData;
    OrnamentData ornamentData;
    ProsperityData prosperityData;
    SkillData skillData;
    KnapsackData knapsackData;
    ShopData shopData;
    TaskData taskData;
    GuideData guideData;
    OrnamentGroupData ornamentGroupData;

    /// Where the build puts the tables, below the assets folder.
    static constexpr std::string_view kAssetFile = "Data/GameExcelInfo.json";

    /// Reads the text of the asset. Throws std::runtime_error, naming the fault, unless every table is whole.
    static GameExcelCfg fromJson(std::string_view text);
    std::string toJson() const;

    Shared<GameDetailInfo> getGameDetailInfo(int id) const;
    Shared<FishInfo> getFishInfo(int id) const;
    Shared<LandInfo> getLandInfo(int id) const;
    Shared<OrnamentInfo> getOrnamentInfo(int id) const;
    Shared<ProsperityInfo> getProsperityInfo(int id) const;
    Shared<SkillInfo> getSkillInfo(int id) const;
    Shared<KnapsackInfo> getKnapsackInfo(int id) const;
    Shared<ShopInfo> getShopInfo(int id) const;
    Shared<TaskInfo> getTaskInfo(int id) const;
    Shared<GuideInfo> getGuideInfo(int id) const;
    Shared<OrnamentGroupInfo> getOrnamentGroupInfo(int id) const;

    SharedList<GameDetailInfo> getGameDetailInfoLst() const;
    SharedList<FishInfo> getFishInfoLst() const;
    SharedList<LandInfo> getLandInfoLst() const;
    SharedList<OrnamentInfo> getOrnamentInfoLst() const;
    SharedList<ProsperityInfo> getProsperityInfoLst() const;
    SharedList<SkillInfo> getSkillInfoLst() const;
    SharedList<KnapsackInfo> getKnapsackInfoLst() const;
    SharedList<ShopInfo> getShopInfoLst() const;
    SharedList<TaskInfo> getTaskInfoLst() const;
    SharedList<GuideInfo> getGuideInfoLst() const;
    SharedList<OrnamentGroupInfo> getOrnamentGroupInfoLst() const;

    TESS_RECORD(GameExcelCfg, excelData, languageData, fishData, landData, ornamentData, prosperityData, skillData,
                knapsackData, shopData, taskData, guideData, ornamentGroupData)
};

} // namespace tess
