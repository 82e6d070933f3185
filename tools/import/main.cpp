/*
 * Converts the sheets into one JSON asset; errors end with status 1 and wrong usage with 2, while
 * repeated text ids only cause a warning.
 */
#include "import/ExcelTool.h"

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

namespace {

void importTables(const std::filesystem::path& source, const std::filesystem::path& asset) {
    const tess::GameExcelCfg config = tess::ExcelTool::createTables(source);
    for (const int id : tess::ExcelTool::duplicateTextIds(config.languageData))
        fmt::print(stderr, "warning: text id {} has more than one row; the first is used\n", id);

    // The tables are complete before the asset is opened, so sheets that fail to read leave an
    // older asset untouched.
    const std::string json = config.toJson();
    // absolute() gives a bare file name a parent folder.
    create_directories(absolute(asset).parent_path());
    std::ofstream file(asset, std::ios::binary);
    // Flushing here brings write errors out before the check.
    if (!(file << json << std::flush))
        throw std::runtime_error("cannot write " + asset.string());
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "usage: tessavine-import <folder of CSV sheets, or .xlsx workbook> <asset to write>\n");
        return 2;
    }
    try {
        importTables(argv[1], argv[2]);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
