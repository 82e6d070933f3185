/*
 * Loads the tables that ship with the game and checks what the importer alone would let pass: lost
 * rows, missing translations, ids without a row and rewards that must not repeat. The fixture
 * imports the tables anew for a test and then empties the problem log. Checks of ids rest on that
 * log, because a failed lookup is reported there.
 */
#include "config/CellReaders.h"
#include "config/Members.h"
#include "import/CsvSheet.h"
#include "import/ExcelTool.h"
#include "platform/Files.h"
#include "support/SourceFolders.h"

#include <gmock/gmock.h>

#include <set>

// The game's own tables, checked for the slips that editing them by hand invites.
namespace tess {
namespace {

using testing::IsEmpty;

const Path kTables = contentPath("tables");

// Collects the brace and the character after it, so "{0}, {1}" gives "{0" and "{1". As a set it
// ignores order and repeats, which leaves a translation free to move its placeholders.
std::set<std::string> placeholdersOf(const std::string& text) {
    std::set<std::string> found;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1))
        found.insert(text.substr(open, 2));
    return found;
}

class ContentTables : public testing::Test {
protected:
    // Runs after config is built, so the log holds just what the test itself causes.
    void SetUp() override { log::clearProblems(); }

    const GameExcelCfg config = ExcelTool::createTables(kTables);
};

TEST_F(ContentTables, NoRowIsLostToABlankLineOrAStrayComma) {
    Files files;
    for (const Path& file : files.list(kTables)) {
        const Sheet sheet = parseCsv(*files.read(file));
        for (const SheetRow& row : sheet)
            EXPECT_EQ(row.size(), sheet.front().size()) << file << ", row " << row.front().text;
        // A row that the importer drops, or stops at, makes its count smaller than that of the
        // plain parse.
        EXPECT_EQ(ExcelTool::ReadExcel(kTables, file.stem().string()).size(), sheet.size()) << file;
    }
}

TEST_F(ContentTables, EveryTextIsThereOnceInBothLanguages) {
    EXPECT_THAT(ExcelTool::duplicateTextIds(config.languageData), IsEmpty());
    for (const LanguageInfo& row : config.languageData.rows()) {
        EXPECT_FALSE(row.languageLst[0].empty() || row.languageLst[1].empty()) << row.Id;
        EXPECT_EQ(placeholdersOf(row.languageLst[0]), placeholdersOf(row.languageLst[1])) << row.Id;
    }

    // Gets columns of every type but looks at plain ints whose name starts with "language", such
    // as languageNameId. An id of 0 means that there is no text.
    const auto checkTextId = [&]<class Column>(std::string_view name, const Column& id) {
        if constexpr (std::is_same_v<Column, int>) {
            const bool isTextId = name.starts_with("language") && id != 0;
            EXPECT_TRUE(!isTextId || config.languageData.getConfigByID(id)) << name << " " << id;
        }
    };
    forEachMember(config, [&](std::string_view, const auto& table) {
        for (const auto& row : table.rows())
            forEachColumn(row, checkTextId);
    });
}

TEST_F(ContentTables, EveryIdNamesARow) {
    // Takes an id and a count, such as {1001, 2}; an empty list means no condition. The result of
    // find is dropped on purpose, as an unknown id shows up in the log that is checked at the end.
    const auto lookUp = [](const auto& table, const std::vector<int>& idAndCount) {
        if (!idAndCount.empty()) {
            EXPECT_EQ(idAndCount.size(), 2U);
            table.find(idAndCount.front());
        }
    };
    for (const FishInfo& fish : config.fishData.allLst) {
        lookUp(config.ornamentData, fish.unlock_Ornament);
        lookUp(config.fishData, fish.unlock_Fish);
    }
    for (const OrnamentInfo& ornament : config.ornamentData.allLst) {
        lookUp(config.ornamentData, ornament.unLock_Ornament);
        lookUp(config.fishData, ornament.unLock_Fish);
        lookUp(config.landData, ornament.unLock_Land);
    }
    for (const OrnamentGroupInfo& group : config.ornamentGroupData.allLst) {
        config.getLandInfo(group.LandId);
        for (const int id : group.OrnamentIdLst)
            config.getOrnamentInfo(id);
    }
    // A bundle is text such as "1101|1", which splits into the same pair of id and count.
    for (const ShopInfo& entry : config.shopData.allLst)
        for (const std::string& bundle : entry.knapsackIds)
            lookUp(config.knapsackData, GameDataUtils::ReadIntList(bundle));
    for (const ProsperityInfo& stage : config.prosperityData.allLst)
        lookUp(config.knapsackData, stage.rewardID_Count);

    EXPECT_THAT(log::problems(), IsEmpty());
}

TEST_F(ContentTables, WhatCanBeTakenAgainAndAgainHoldsNoPermanentMultiplier) {
    for (const ShopInfo& entry : config.shopData.allLst) {
        for (const std::string& bundle : entry.knapsackIds) {
            const Shared<KnapsackInfo> item = config.getKnapsackInfo(GameDataUtils::ReadIntList(bundle).at(0));
            ASSERT_TRUE(item);
            // Relies on the order of KnapsackType: the permanent multipliers start at
            // PlantMutiply, so a repeatable kind has to be declared before it.
            EXPECT_LT(item->knapsackType, static_cast<int>(KnapsackType::PlantMutiply)) << entry.id;
        }
    }
}

} // namespace
} // namespace tess
