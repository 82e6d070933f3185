/*
 * Tests the reading of table cells and the lookups in the configuration built from them. The
 * readers are called directly on cell texts, while the lookups run on small tables filled by hand
 * or on JSON that is damaged on purpose.
 */
#include "config/CellReaders.h"
#include "config/GameExcelCfg.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using namespace GameDataUtils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CellReaders, WhatIsNoNumberReadsAsZero) {
    EXPECT_THAT(ReadIntList("1|2||3"), ElementsAre(1, 2, 3));
    // Blanks and one sign are accepted. The last number is one more than an int can hold, so it
    // too reads as zero.
    EXPECT_THAT(ReadIntList(" +4 |-5|x|2.5|12a|+-1|2147483648"), ElementsAre(4, -5, 0, 0, 0, 0, 0));
    EXPECT_THAT(ReadIntListY("1,2;3", ",;"), ElementsAre(1, 2, 3));
    EXPECT_THAT(ReadFloatList("0.5|1e3|1,5|nan"), ElementsAre(0.5F, 1000.0F, 0.0F, 0.0F));
    EXPECT_EQ(ReadInt(1e10), 0);
}

TEST(CellReaders, PointsNeedEveryComponent) {
    EXPECT_THAT(ReadVector2List("1-2.5||7"), ElementsAre(glm::vec2(1, 2.5F), glm::vec2(0)));
    EXPECT_EQ(ReadVector3("1-2-3"), glm::vec3(1, 2, 3));
    EXPECT_EQ(ReadVector3("1-2"), glm::vec3(0));
    // Too few components give a zero point, but a component that is no number throws.
    EXPECT_THROW(ReadVector2("1-x"), std::invalid_argument);
}

TEST(GameExcelCfg, ALookupCopiesTheColumnsOfTheFirstRow) {
    GameExcelCfg config;
    // Two rows share the id 7, and the first one has to win.
    config.fishData.allLst = {
        {.id = 7, .unlock_Fish = {1, 2}, .languageNameId = 3, .lock_ornamentId = 4, .curState = 1}, {.id = 7}};

    // Clears a copy only, so the next lookup must still find both numbers.
    config.getFishInfo(7)->unlock_Fish.clear();
    const Shared<FishInfo> copy = config.getFishInfo(7);
    EXPECT_THAT(copy->unlock_Fish, ElementsAre(1, 2));
    EXPECT_EQ(copy->languageNameId, 3);
    EXPECT_EQ(copy->lock_ornamentId, 0);
    EXPECT_EQ(copy->curState, -1);
}

TEST(GameExcelCfg, AMissingRowIsAProblemButAMissingTextIsNot) {
    // The log is shared, so earlier problems would spoil the comparison.
    log::clearProblems();
    const GameExcelCfg config;
    EXPECT_EQ(config.getLandInfo(5), nullptr);
    EXPECT_EQ(config.languageData.getConfigByID(6), nullptr);
    EXPECT_THAT(log::problems(), ElementsAre("错误日志》》》》5"));
}

TEST(GameExcelCfg, AnAssetThatIsNotWholeIsRefused) {
    GameExcelCfg config;
    config.taskData.allLst.emplace_back();
    std::string json = config.toJson();
    EXPECT_THROW(GameExcelCfg::fromJson(json.substr(0, json.size() / 2)), std::runtime_error);

    // Spoils the first letter of a key, so the text is still JSON but a column is missing.
    json[json.find("livnessNum")] = 'x';
    EXPECT_THAT([&] { GameExcelCfg::fromJson(json); }, ThrowsMessage<std::runtime_error>(HasSubstr("taskData")));
}

} // namespace
} // namespace tess
