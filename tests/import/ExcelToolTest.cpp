/*
 * Imports the same cells from two workbooks and from a folder of CSV sheets, and expects equal
 * tables from all three. Further tests pin down how cells become typed columns, where a table
 * ends, and what the error messages name. The CSV parser is also tested directly on short strings.
 */
#include "import/ExcelTool.h"

#include "import/CsvSheet.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "support/SourceFolders.h"

#include <gmock/gmock.h>

namespace tess {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Other programs wrote the workbooks, from the same cells as the folder: one with shared strings, one with inline ones.
const Path kWorkbook = testsPath("fixtures/sheets.xlsx");
const Path kInlineWorkbook = testsPath("fixtures/sheets-inline.xlsx");
const Path kFolder = testsPath("fixtures/sheets");

TEST(ExcelTool, AWorkbookImportsLikeItsCsvSheets) {
    for (const Path& workbook : {kWorkbook, kInlineWorkbook})
        EXPECT_EQ(ExcelTool::createTables(workbook).toJson(), ExcelTool::createTables(kFolder).toJson());
    // A workbook may leave empty cells out of a row, so a cell must be placed by its column and
    // not by counting.
    EXPECT_EQ(ExcelTool::ReadExcel(kWorkbook).back().at(2).text, "after the gap");
}

TEST(ExcelTool, ColumnsAreReadByTheirTypes) {
    // The tables go through JSON and back, so the columns checked here must survive that as well.
    const GameExcelCfg config = GameExcelCfg::fromJson(ExcelTool::createTables(kWorkbook).toJson());

    const FishInfo& fish = config.fishData.allLst.at(0);
    EXPECT_EQ(fish.name, "Clown, \"the\" fish");
    EXPECT_EQ(fish.introduce, " padded ");
    EXPECT_EQ(fish.fishSizeType, 2);
    EXPECT_EQ(fish.fishType, 4);
    EXPECT_THAT(fish.unlock_Ornament, ElementsAre());
    EXPECT_THAT(fish.unlock_Fish, ElementsAre(1001, 2));
    EXPECT_EQ(fish.earningMutiply, 0.25F);
    EXPECT_EQ(fish.languageNameId, 9);
    EXPECT_EQ(fish.curState, -1);
    EXPECT_THAT(config.getShopInfo(2010)->knapsackIds, ElementsAre("1101|1", "2001|5"));
    EXPECT_THAT(config.languageData.getConfigByID(1)->languageLst, ElementsAre("你好 & <b>", "Two\nlines"));
    // Id 1 is in the fixture more than once and is still listed a single time.
    EXPECT_THAT(ExcelTool::duplicateTextIds(config.languageData), ElementsAre(1));
}

TEST(ExcelTool, ATableEndsAtAnEmptyIdAndOnlyOrnamentsSkipABadOne) {
    const GameExcelCfg config = ExcelTool::createTables(kWorkbook);
    ASSERT_EQ(config.fishData.allLst.size(), 2U);
    // An id that is no number is read as 0 and the fish row stays, whereas the ornament table
    // leaves such a row out.
    EXPECT_EQ(config.fishData.allLst[1].id, 0);
    ASSERT_EQ(config.ornamentData.allLst.size(), 1U);
    EXPECT_EQ(config.ornamentData.allLst[0].id, 11001);
    EXPECT_TRUE(config.guideData.allLst.empty());
}

TEST(ExcelTool, WhatIsMissingOrBrokenIsNamed) {
    const TemporaryFolder folder;
    const Path cut = folder.path() / "cut.xlsx";
    Files files;
    // A zip archive keeps its directory at the end, so the first 2000 bytes alone cannot be
    // opened.
    files.write(cut, files.read(kWorkbook)->substr(0, 2000));

    EXPECT_THAT([] { ExcelTool::ReadExcel(kWorkbook, "Whales"); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("sheets.xlsx"), HasSubstr("Whales"))));
    EXPECT_THAT([] { ExcelTool::ReadExcel(kFolder, "Whales"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Whales.csv")));
    EXPECT_THAT([&] { ExcelTool::createTables(cut); }, ThrowsMessage<std::runtime_error>(HasSubstr("cut.xlsx")));
    // The quote opened in row 2 is not closed and swallows the rest; the message must name the row
    // where it began.
    EXPECT_THAT([] { parseCsv("1,a\n2,\"b\n3,c\n"); }, ThrowsMessage<std::runtime_error>(HasSubstr("row 2")));
}

TEST(CsvSheet, ReadsWhatSpreadsheetsExportAndEscapedLineFeeds) {
    // Covers a byte order mark, which must not spoil the number 1, an escaped line feed, CRLF, an
    // empty last cell, and a quote inside an unquoted cell.
    const Sheet sheet = parseCsv("\xEF\xBB\xBF"
                                 "1,a\\nb,\r\n2,5\" nail");
    ASSERT_EQ(sheet.size(), 2U);
    EXPECT_EQ(sheet[0].at(0).number, 1);
    EXPECT_EQ(sheet[0].at(1).text, "a\nb");
    EXPECT_EQ(sheet[0].at(2).text, "");
    EXPECT_EQ(sheet[1].at(1).text, "5\" nail");
}

} // namespace
} // namespace tess
