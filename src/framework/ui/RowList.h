#pragma once

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <vector>

namespace tess {

/// A shown copy of a hidden child of a template, made beside it.
inline Node& shownCopyOf(const Node& pattern) {
    Node& copy = instantiate(pattern, pattern.parent());
    copy.setActive(true);
    return copy;
}

/// The rows of a list, each a copy of a hidden child of the template, made beside it. Row is a component, which is
/// added to a copy that lacks it. The nodes belong to the view; this only keeps their handles, in order.
template <class Row>
class RowList {
public:
    /// Takes the node to copy, and hides it.
    void bind(Node& patternNode) {
        pattern = patternNode;
        patternNode.setActive(false);
    }

    /// A new, shown row after the others.
    Row& add() {
        Node& copy = instantiate(*pattern, pattern->parent());
        Row& row = copy.getOrAdd<Row>();
        rows.emplace_back(row);
        copy.setActive(true);
        return row;
    }

    /// Shows one row for each item, calling `fill(row, item)`. Rows are reused, and those left over are hidden.
    template <class Items, class Fill>
    void show(const Items& items, Fill&& fill) {
        std::size_t used = 0;
        for (const auto& item : items) {
            Row& row = used < rows.size() ? *rows[used] : add();
            ++used;
            row.node().setActive(true);
            fill(row, item);
        }
        for (; used < rows.size(); ++used)
            rows[used]->node().setActive(false);
    }

    /// Destroys the rows. They leave the layout at once.
    void clear() {
        for (const Handle<Row>& row : std::exchange(rows, {})) {
            if (!row)
                continue;
            row->node().setActive(false);
            row->node().destroy();
        }
    }

    std::size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    Row& operator[](std::size_t index) const { return *rows.at(index); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    Handle<Node> pattern;
    std::vector<Handle<Row>> rows;
};

} // namespace tess
