#pragma once

#include "import/Sheet.h"

#include <filesystem>
#include <memory>
#include <string_view>

struct zip;
namespace pugi {
class xml_document;
class xml_node;
} // namespace pugi

namespace tess {

/// An Office Open XML workbook, open for reading. Formulas read as their stored results. Anything broken or missing
/// throws std::runtime_error.
class Workbook {
public:
    explicit Workbook(const std::filesystem::path& file);

    Sheet sheet(std::string_view name) const;
    Sheet firstSheet() const;

private:
    struct SheetPart {
        std::string name;
        std::string part;
    };

    pugi::xml_document readPart(const std::string& part) const;
    Sheet readSheet(const std::string& part) const;
    Cell readCell(pugi::xml_node cell) const;

    std::unique_ptr<zip, void (*)(zip*)> archive_;
    std::vector<SheetPart> sheets_;
    std::vector<std::string> sharedStrings_;
};

} // namespace tess
