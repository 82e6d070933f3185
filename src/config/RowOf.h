#pragma once

#include "config/Table.h"

#include <stdexcept>
#include <string>

namespace tess {

/// The table's own row of an id that another table names, and that must therefore be there. Throws if it is not.
template <class Row>
const Row& rowOf(const Table<Row>& table, int id) {
    const Row* row = table.find(id);
    if (!row)
        throw std::out_of_range("no table row has the id " + std::to_string(id));
    return *row;
}

} // namespace tess
