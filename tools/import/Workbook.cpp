/*
 * Reads sheets out of a workbook, which is a zip archive of XML parts. The constructor follows the
 * links part to learn where each sheet is stored, and loads the shared strings; sheet() and
 * firstSheet() then parse their sheet anew on each call. The archive therefore stays open as long
 * as the object lives, and cells that hold an index are looked up in sharedStrings_.
 */
#include "import/Workbook.h"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <zip.h>

#include <array>
#include <map>
#include <stdexcept>

namespace tess {
namespace {

// The format's own limits.
constexpr std::size_t kMaxRows = 1 << 20;
// 16384 columns, of which the last is XFD. elementAt() checks the limit before it grows a list, so
// a broken reference cannot claim endless memory.
constexpr std::size_t kMaxColumns = 1 << 14;

/// A plain string, or the runs of a formatted one; phonetic hints are left out.
std::string textOf(pugi::xml_node item) {
    std::string text = item.child_value("t");
    for (const pugi::xml_node run : item.children("r"))
        text += run.child_value("t");
    return text;
}

/// The column of a reference such as "AB12", from 1; 0 when there is none.
std::size_t columnNumber(std::string_view reference) {
    constexpr std::size_t kLetters = 26;
    std::size_t number = 0;
    // "AB12" is cut to "AB": A gives 1, then B gives 1 * 26 + 2 = 28.
    for (const char letter : reference.substr(0, reference.find_first_of("0123456789")))
        number = number * kLetters + static_cast<std::size_t>(letter - 'A' + 1);
    return number;
}

/// The element at a position counted from 1, which the list grows to hold; position 0 means the next one.
template <class Element>
Element& elementAt(std::vector<Element>& list, std::size_t position, std::size_t limit) {
    if (position == 0)
        return list.emplace_back();
    if (position > limit)
        throw std::runtime_error("a cell lies outside the sheet");
    // Never shrinks the list, as positions may come out of order. Cells in columns 1 and 4 leave
    // two empty ones between them.
    list.resize(std::max(list.size(), position));
    return list[position - 1];
}

} // namespace

Workbook::Workbook(const std::filesystem::path& file)
    : archive_(zip_open(file.c_str(), ZIP_RDONLY, nullptr), zip_discard) {
    if (!archive_)
        throw std::runtime_error("not a readable workbook");

    std::map<std::string, std::string> partsById;
    const pugi::xml_document links = readPart("xl/_rels/workbook.xml.rels");
    for (const pugi::xml_node link : links.document_element().children("Relationship")) {
        const std::string target = link.attribute("Target").value();
        // A target is either absolute or relative to xl/: "/xl/a.xml" and "a.xml" both become
        // "xl/a.xml", as names in the archive have no leading slash.
        const std::string part = target.starts_with('/') ? target.substr(1) : "xl/" + target;
        partsById[link.attribute("Id").value()] = part;

        if (std::string_view(link.attribute("Type").value()).ends_with("/sharedStrings")) {
            const pugi::xml_document strings = readPart(part);
            // Cells refer to these strings by position, so an empty one has to keep its place too.
            for (const pugi::xml_node item : strings.document_element().children("si"))
                sharedStrings_.push_back(textOf(item));
        }
    }

    const pugi::xml_document book = readPart("xl/workbook.xml");
    for (const pugi::xml_node entry : book.document_element().child("sheets").children("sheet"))
        sheets_.push_back({entry.attribute("name").value(), partsById[entry.attribute("r:id").value()]});
}

Sheet Workbook::sheet(std::string_view name) const {
    for (const SheetPart& entry : sheets_)
        if (entry.name == name)
            return readSheet(entry.part);
    throw std::runtime_error("no such sheet");
}

Sheet Workbook::firstSheet() const {
    if (sheets_.empty())
        throw std::runtime_error("the workbook has no sheets");
    return readSheet(sheets_.front().part);
}

pugi::xml_document Workbook::readPart(const std::string& part) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(archive_.get(), part.c_str(), 0),
                                                                 zip_fclose);
    if (!file)
        throw std::runtime_error(fmt::format("the workbook lacks \"{}\"", part));

    std::string xml;
    std::array<char, 4096> buffer{};
    zip_int64_t count = 0;
    while ((count = zip_fread(file.get(), buffer.data(), buffer.size())) > 0)
        xml.append(buffer.data(), static_cast<std::size_t>(count));

    pugi::xml_document document;
    // A negative count means that reading stopped on an error and not at the end. The extra flag
    // keeps text that is nothing but blanks, which pugixml drops by default.
    if (count < 0 || !document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata_single))
        throw std::runtime_error(fmt::format("\"{}\" in the workbook is broken", part));
    return document;
}

Sheet Workbook::readSheet(const std::string& part) const {
    Sheet sheet;
    const pugi::xml_document document = readPart(part);
    for (const pugi::xml_node rowNode : document.document_element().child("sheetData").children("row")) {
        // A row without a number goes right after the last one. Skipped numbers leave empty rows,
        // which keeps the index at the row number minus 1.
        SheetRow& row = elementAt(sheet, rowNode.attribute("r").as_uint(), kMaxRows);
        for (const pugi::xml_node cell : rowNode.children("c"))
            elementAt(row, columnNumber(cell.attribute("r").value()), kMaxColumns) = readCell(cell);
    }
    return sheet;
}

Cell Workbook::readCell(pugi::xml_node cell) const {
    const std::string_view type = cell.attribute("t").as_string("n");
    const pugi::xml_text value = cell.child("v").text();
    if (type == "inlineStr")
        return {textOf(cell.child("is"))};
    if (type == "s") {
        if (value.as_uint() >= sharedStrings_.size())
            throw std::runtime_error(fmt::format("cell {} names a missing string", cell.attribute("r").value()));
        return {sharedStrings_[value.as_uint()]};
    }
    // Only cells of type "n", the default, may get a number. A string such as "007" stays plain
    // text here, unlike in a CSV sheet, where Cell::typed() sees every cell.
    return type == "n" ? Cell::typed(value.get()) : Cell{value.get()};
}

} // namespace tess
