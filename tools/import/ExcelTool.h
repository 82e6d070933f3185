#pragma once

#include "config/GameExcelCfg.h"
#include "import/Sheet.h"

#include <filesystem>
#include <string_view>

/// Builds the configuration tables from their sheets. A source is a workbook, or a folder with a CSV file for each
/// sheet. A sheet is named after its row record: "Fish" holds the `FishInfo` rows. Whatever is missing or broken
/// throws std::runtime_error with the names of the source and the sheet.
namespace tess::ExcelTool {

/// The rows before this one are headers.
inline constexpr std::size_t StartRow = 3;

/// The whole first sheet of a workbook.
Sheet ReadExcel(const std::filesystem::path& workbook);

/// A sheet with its headers, cut at the first data row whose first cell is empty.
Sheet ReadExcel(const std::filesystem::path& source, std::string_view sheetName);

GameExcelCfg createTables(const std::filesystem::path& source);

/// The text ids that have more than one row, of which the game would only ever show the first.
std::vector<int> duplicateTextIds(const LanguageData& texts);

} // namespace tess::ExcelTool
