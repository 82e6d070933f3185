#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tess {

struct Cell {
    std::string text;
    std::optional<double> number; ///< Set when a spreadsheet holds the cell as a number.

    /// The cell that typing this text into a spreadsheet gives: a number if it reads as one.
    static Cell typed(std::string text);
};

/// A row may be shorter than its sheet is wide; its absent cells count as empty.
using SheetRow = std::vector<Cell>;
using Sheet = std::vector<SheetRow>;

} // namespace tess
