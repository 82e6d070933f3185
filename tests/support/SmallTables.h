/*
 * Builds a complete set of game tables in memory, small enough to work out expected results by
 * hand. tables() starts from an empty GameExcelCfg, lets four helpers fill separate parts of it
 * and adds the numbered excelData rows itself. Rows refer to each other by id across the tables,
 * so an id changed in one place has to change wherever it is used. The result is returned by
 * value, so a test can alter its own set without touching that of another.
 */
#pragma once

#include "config/GameExcelCfg.h"

/// Tables with a few rows of round numbers, so that tests of the rules do not move when the game is tuned.
namespace tess::small {

// An id is unique only within its own table: 1001 is kBoxLand, kFirstIsland and kDoubler at once.
// The enum is unscoped so that its names convert to the plain numbers in the rows, which also
// means that the compiler does not notice an id of the wrong table.
enum Id {
    kMinnow = 1,
    kPerch = 2, ///< Wants one fern and two minnows.
    kWhale = 4001,
    kPebbleLand = 1,
    kPlateau = 2,
    kBoxLand = 1001,
    kFern = 11001,
    kReed = 11002,    ///< Of the fern's family.
    kBoulder = 31001, ///< Wants a minnow and a pebble land.
    kFirstIsland = 1001,
    kSecondIsland = 1002,
    kDoubler = 1001,
    kTripler = 1002,
    kHourOfCoins = 1104,
    kAutoCoins = 1105,
    kDiamondBag = 2000,
    kDiamond = 2001,
    kFishPlaces = 2101,
    kPlantCharm = 3001,
    kSecondCharm = 3006,
    kTapCharm = 3007,
};

// Fields left out of a row keep their defaults, and those given must stand in the order of their
// declaration. The multipliers here, such as 0.25 and 1.5, are exact in binary, so they bring no
// rounding of their own into expected prices and earnings.
inline void addCatalogues(GameExcelCfg& tables) {
    // An unlock condition is an id followed by a count: {kMinnow, 2} asks for two minnows.
    tables.fishData.allLst = {
        {.id = kMinnow, .prosperity = 5, .priceMutiply = 1, .earningMutiply = 0.25F},
        {.id = kPerch,
         .unlock_Ornament = {kFern, 1},
         .unlock_Fish = {kMinnow, 2},
         .priceMutiply = 1.5F,
         .earningMutiply = 0.5F},
        {.id = kWhale, .fishSizeType = 4, .prosperity = 350, .priceMutiply = 1, .earningMutiply = 1.5F},
    };
    // Land 1101 has no name in Id because it is the land of both islands, which refer to it by
    // LandId.
    tables.landData.allLst = {
        {.id = kPebbleLand, .sizeType = 1, .baseNum = {5, 2}, .provide_FishCount = 2, .prosperity = 20},
        {.id = kPlateau, .sizeType = 3, .baseNum = {100, 0}},
        {.id = kBoxLand, .sizeType = 1, .baseNum = {1, 0}},
        {.id = 1101, .sizeType = 3, .baseNum = {1, 0}, .provide_FishCount = 3, .prosperity = 10},
    };
    // The boulder's row also holds nine ferns, but its conditionTypes list only 2 and 3, which go
    // with the minnow and the land. Ornaments 60101 and 60102 are there for the islands'
    // OrnamentIdLst.
    tables.ornamentData.allLst = {
        {.id = kFern, .ornamentType = 1, .ornamentSizeType = 1, .buyBaseValue = {100, 0}, .prosperity = 1},
        {.id = kReed, .ornamentType = 1, .ornamentSizeType = 1, .buyBaseValue = {1, 1}},
        {.id = kBoulder,
         .ornamentType = 3,
         .ornamentSizeType = 3,
         .buyBaseValue = {100, 0},
         .unLock_Ornament = {kFern, 9},
         .unLock_Fish = {kMinnow, 1},
         .unLock_Land = {kPebbleLand, 1},
         .conditionTypes = {2, 3}},
        {.id = 60101, .ornamentType = 1, .buyBaseValue = {0, 0}, .prosperity = 2},
        {.id = 60102, .ornamentType = 6, .buyBaseValue = {0, 0}, .prosperity = 2},
    };
}

/// Two islands of four slots, whose first ornament is a plant.
inline void addIslands(GameExcelCfg& tables) {
    // Slot 1 is the land, so the three ornaments fill slots 2 to 4: slot 2 takes entry 0, the
    // plant 60101. A longer or shorter list changes the number of slots that can be filled.
    OrnamentGroupInfo island{.id = kFirstIsland,
                             .LandId = 1101,
                             .OrnamentIdLst = {60101, 60102, 60102},
                             .unLock_PriceMutiply = 1.55F,
                             .priceMutiply = 1,
                             .earningMutiply = 2.5F,
                             .upgrade_EarningLst = {3600, 60},
                             .upgrade_DiamondLst = {300, 2},
                             .upgrade_MutLst = {2, 0},
                             .upgrade_PriceMutLst = {3, 0}};
    // The list holds a copy, so the changes below do not reach the first island. The second
    // differs in id, preId and priceMutiply alone and shares the land, the ornaments and the
    // upgrade lists.
    tables.ornamentGroupData.allLst = {island};
    island.id = kSecondIsland;
    island.preId = kFirstIsland;
    island.priceMutiply = 1.5F;
    tables.ornamentGroupData.allLst.push_back(island);
}

// kAutoCoins repeats kHourOfCoins except for isAutoUse, so a test can compare the two ways of use
// on equal values.
inline void addItems(GameExcelCfg& tables) {
    tables.knapsackData.allLst = {
        {.id = kDoubler, .knapsackType = 1, .valueLst = {30, 2}, .languageNameId = 1},
        {.id = kTripler, .knapsackType = 1, .valueLst = {10, 3}, .languageNameId = 1},
        {.id = kHourOfCoins, .knapsackType = 2, .valueLst = {60}},
        {.id = kAutoCoins, .knapsackType = 2, .valueLst = {60}, .isAutoUse = 1},
        {.id = kDiamondBag, .knapsackType = 3, .valueLst = {100}},
        {.id = kDiamond, .knapsackType = 3, .valueLst = {1}, .isAutoUse = 1},
        {.id = kFishPlaces, .knapsackType = 4, .valueLst = {3}},
        {.id = kPlantCharm, .knapsackType = 10, .valueLst = {2}},
        {.id = kSecondCharm, .knapsackType = 15, .valueLst = {2}},
        {.id = kTapCharm, .knapsackType = 16, .valueLst = {2}},
    };
    // The keys are the ids by which rows and code ask for a text. Key 1 is the languageNameId of
    // both kDoubler and kTripler, so the two share the name Tonic.
    tables.languageData.languageAllData = {
        {1, {"", "Tonic"}},         {4056, {"", "Coins: "}},    {4115, {"", "Fins#tap#ping"}},
        {4116, {"", "Tide#{0}"}},   {4117, {"", "Touch#{0}%"}}, {4519, {"", "{0} diamonds"}},
        {4572, {"", "Plants"}},     {4577, {"", "Islands"}},    {4578, {"", "Taps"}},
        {4579, {"", "{0} places"}}, {4584, {"", "Used "}},
    };
}

// Skills are appended while the other lists are assigned, so a second call on the same tables
// would double the skills only.
inline void addGoals(GameExcelCfg& tables) {
    // The three skills differ only in id and in unlock_Water, which is 10, 20 and 30.
    for (int id = 1; id <= 3; ++id) {
        tables.skillData.allLst.push_back({.id = id,
                                           .skillTimeLst = {0.7F, 1.5F, 2},
                                           .skillValueLst = {2.9F, 4, 5},
                                           .diamond_cost = {20, 40},
                                           .skillCdTime = 10,
                                           .unlock_Water = 10 * id});
    }
    tables.taskData.allLst = {{.id = 1, .taskType = 1, .taskConditionLst = {5, 50}, .livnessNum = 20},
                              {.id = 2, .taskType = 2, .taskConditionLst = {2, 1}, .livnessNum = 7}};
    tables.shopData.allLst = {{.id = 5001, .shopType = 5, .limitTime = 20},
                              {.id = 6001, .shopType = 6, .limitTime = 150}};
    // The steps are uneven, and a whale's prosperity of 350 lies between the second and the third.
    tables.prosperityData.allLst = {{.id = 1, .finishValue = 100, .rewardID_Count = {kDiamond, 1}},
                                    {.id = 2, .finishValue = 300, .rewardID_Count = {kDiamond, 2}},
                                    {.id = 3, .finishValue = 600, .rewardID_Count = {kDiamond, 3}}};
    // Guide 1 leads on to 1700, which names no next one.
    tables.guideData.allLst = {{.id = 1, .nextGuideId = 1700}, {.id = 1700}};
}

// The helpers do not read each other's rows, so their order is free.
inline GameExcelCfg tables() {
    GameExcelCfg tables;
    addCatalogues(tables);
    addIslands(tables);
    addItems(tables);
    addGoals(tables);
    // Ids and fractions share one list of values, so the position alone tells what a number is.
    // Rows 301 to 304 have one number and then two pairs of id and count, the second count ten
    // times the first: 304 ends with 4 doublers and 40 tripler items.
    tables.excelData.allLst = {
        {202, "", {300}},
        {203, "", {5, 3}},
        {204, "", {2.9F, 3}},
        {205, "", {0.25F, 0.5F}},
        {206, "", {kDiamond, 100}},
        {207, "", {kDoubler, 1}},
        {301, "", {25, kDiamond, 1, kDiamond, 10}},
        {302, "", {25, kDiamond, 2, kDiamond, 20}},
        {303, "", {0, kDiamond, 3, kDiamond, 30}},
        {304, "", {50, kDoubler, 4, kTripler, 40}},
        {351, "", {1, kFern}},
        {399, "", {2, kPlateau}},
    };
    return tables;
}

} // namespace tess::small
