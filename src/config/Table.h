#pragma once

#include "config/Record.h"
#include "platform/Log.h"

#include <vector>

namespace tess {

/// The rows of one sheet, in the sheet's order. Of several rows with one id, lookups find the first.
template <class Row>
struct Table {
    std::vector<Row> allLst;

    /// The table's own row, for reading without a copy. A missing id is logged as a problem and gives null.
    const Row* find(int id) const {
        for (const Row& row : allLst)
            if (row.id == id)
                return &row;
        log::problem("错误日志》》》》{}", id);
        return nullptr;
    }

    /// A copy of the row that find() gives, or null.
    Shared<Row> getData(int id) const {
        const Row* row = find(id);
        return row ? row->getCopyInfo() : nullptr;
    }

    SharedList<Row> getDataLst() const {
        SharedList<Row> copies;
        copies.reserve(allLst.size());
        for (const Row& row : allLst)
            copies.push_back(row.getCopyInfo());
        return copies;
    }

    std::vector<Row>& rows() { return allLst; }
    const std::vector<Row>& rows() const { return allLst; }
};

} // namespace tess
