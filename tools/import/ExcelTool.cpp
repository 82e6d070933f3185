/*
 * Turns the sheets of a workbook or CSV folder into the typed rows of the configuration.
 * createTables() visits the tables, readTable() fetches the sheet for each through ReadExcel() and
 * appends one record per data row, and RowReader fills that record. Cells are matched to columns
 * by position alone, so forEachColumn() must visit the columns in the order of the sheet.
 */
#include "import/ExcelTool.h"

#include "config/CellReaders.h"
#include "config/Members.h"
#include "import/CsvSheet.h"
#include "import/Workbook.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace tess::ExcelTool {
namespace {

using namespace GameDataUtils;

/// Reads a row's cells from left to right, each by the reader for the type of its column.
class RowReader {
public:
    explicit RowReader(const SheetRow& cells) : cells_(cells) {}

    void read(int& column) {
        const Cell cell = next();
        column = cell.number ? ReadInt(*cell.number) : ReadInt(cell.text);
    }
    void read(float& column) { column = ReadFloat(next().text); }
    void read(std::string& column) { column = ReadString(next().text); }
    void read(std::vector<int>& column) { column = ReadIntList(next().text); }
    void read(std::vector<float>& column) { column = ReadFloatList(next().text); }
    void read(std::vector<std::string>& column) { column = ReadStringList(next().text); }

    template <class Value, std::size_t Count>
    void read(std::array<Value, Count>& columns) {
        // An array takes as many neighbouring cells as it has elements, since each read of a plain
        // value moves on by one.
        for (Value& column : columns)
            read(column);
    }

private:
    // Past the end of a short row this gives empty cells, so the remaining columns are still read,
    // each from an empty text.
    Cell next() { return position_ < cells_.size() ? cells_[position_++] : Cell{}; }

    // Only a reference: the row must outlive the reader, as the sheet in readTable() does.
    const SheetRow& cells_;
    std::size_t position_ = 0;
};

template <class Row>
void readTable(const std::filesystem::path& source, std::vector<Row>& rows) {
    const Sheet sheet = ReadExcel(source, Row::kRecordName.substr(0, Row::kRecordName.rfind("Info")));
    for (std::size_t index = StartRow; index < sheet.size(); ++index) {
        RowReader reader(sheet[index]);
        forEachColumn(rows.emplace_back(), [&](std::string_view, auto& column) { reader.read(column); });
    }
}

Sheet readCsv(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // The error gives just the file name, as ReadExcel() puts the source in front.
    if (!file)
        throw std::runtime_error(fmt::format("cannot read {}", path.filename().string()));
    std::ostringstream text;
    text << file.rdbuf();
    return parseCsv(text.str());
}

} // namespace

Sheet ReadExcel(const std::filesystem::path& workbook) {
    try {
        return Workbook(workbook).firstSheet();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", workbook.string(), error.what()));
    }
}

Sheet ReadExcel(const std::filesystem::path& source, std::string_view sheetName) {
    try {
        Sheet sheet = is_directory(source) ? readCsv(source / fmt::format("{}.csv", sheetName))
                                           : Workbook(source).sheet(sheetName);
        // Both checks are needed: a row that a workbook skips has no cells, while a blank CSV line
        // has one empty cell. Cutting at the index also ends the loop, and filled rows below the
        // gap are dropped with it.
        for (std::size_t index = StartRow; index < sheet.size(); ++index)
            if (sheet[index].empty() || sheet[index].front().text.empty())
                sheet.resize(index);
        return sheet;
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}, sheet {}: {}", source.string(), sheetName, error.what()));
    }
}

GameExcelCfg createTables(const std::filesystem::path& source) {
    GameExcelCfg config;
    forEachMember(config, [&](std::string_view, auto& table) { readTable(source, table.rows()); });
    // The ornament sheet is long enough to have sub-headings in its first column.
    std::erase_if(config.ornamentData.allLst, [](const OrnamentInfo& row) { return row.id == 0; });
    return config;
}

std::vector<int> duplicateTextIds(const LanguageData& texts) {
    std::set<int> seen;
    std::vector<int> duplicates;
    // Each repeat after the first row is listed, so the ids 7, 7, 7 give 7 twice.
    for (const LanguageInfo& row : texts.rows())
        if (!seen.insert(row.Id).second)
            duplicates.push_back(row.Id);
    return duplicates;
}

} // namespace tess::ExcelTool
