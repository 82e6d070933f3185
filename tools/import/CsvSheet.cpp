/*
 * Cuts text into cells by eating it from the front: the functions share one view, and what
 * consume() or takeCell() has taken is gone from it. takeCell() stops before a comma or line end,
 * which parseCsv() then takes to decide between another cell and another row. Quoted or not, each
 * cell goes through Cell::typed().
 */
#include "import/CsvSheet.h"

#include <fmt/core.h>

#include <stdexcept>

namespace tess {
namespace {

bool consume(std::string_view& text, std::string_view prefix) {
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

bool atCellEnd(std::string_view text) {
    return text.empty() || text.starts_with(',') || text.starts_with('\n') || text.starts_with("\r\n");
}

Cell takeCell(std::string_view& text, std::size_t rowNumber) {
    std::string content;
    bool quoted = consume(text, "\"");
    while (quoted || !atCellEnd(text)) {
        if (text.empty())
            throw std::runtime_error(fmt::format("a quote in row {} is never closed", rowNumber));
        // A doubled quote must be tried before a single one, or it would end the quoting: "a
        // ""b""" gives a "b".
        if (quoted && consume(text, "\"\"")) {
            content += '"';
        } else if (quoted && consume(text, "\"")) {
            quoted = false;
        } else if (consume(text, "\\n")) {
            content += '\n';
        } else {
            content += text.front();
            text.remove_prefix(1);
        }
    }
    return Cell::typed(std::move(content));
}

} // namespace

Sheet parseCsv(std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    consume(text, kByteOrderMark);

    Sheet sheet;
    // A line end after the last row adds no row, but a blank line in between gives a row with one
    // empty cell.
    while (!text.empty()) {
        SheetRow& row = sheet.emplace_back();
        do
            row.push_back(takeCell(text, sheet.size()));
        while (consume(text, ","));
        consume(text, "\r");
        consume(text, "\n");
    }
    return sheet;
}

} // namespace tess
