#pragma once

#include "engine/ui/layout/ContentFitter.h"

namespace tess {

/// Places the active children of its node, in order from the top left. It takes over their anchors and positions, and
/// leaves their pivots and scales alone.
class LayoutGroup : public LayoutWidget {
public:
    static void describe(Attributes& attributes);

    /// Whether a group would place this child.
    static bool takesPart(const Node& child);

    /// The length that its children and padding need.
    virtual float measure(int axis) const = 0;
    virtual void arrange(int axis) const = 0;

    void onChildrenChanged() override { markDirty(); }

protected:
    float padding(int axis) const { return padding_.total()[axis]; }
    float spacing(int axis) const { return spacing_[axis]; }
    void setSpacing(int axis, float length);
    /// The length within the padding.
    float room(int axis) const { return rectTransform().size()[axis] - padding(axis); }
    /// Where something of a length starts when it is aligned, from the left or the top.
    float startOf(float length, int axis) const;
    static void put(const Node& child, int axis, float start, float length);

private:
    Edges padding_;
    Vec2 spacing_;
    Alignment alignment_{{0, 1}};
};

/// A row or a column. Room that is left over goes to the children with a flex. Where a row lacks room, the children
/// that fit their width, such as texts, give way.
class LinearLayout : public LayoutGroup {
public:
    static void describe(Attributes& attributes);

    float measure(int axis) const override;
    void arrange(int axis) const override;

    /// The spacing along it. Below zero the children overlap.
    float gap() const { return spacing(axis_); }
    void setGap(float length) { setSpacing(axis_, length); }

protected:
    explicit LinearLayout(int axis) : axis_(axis) {}

private:
    float lengthOf(const Node& child) const;
    float shareOf(const Node& child, float spare) const;
    void arrangeAlong() const;

    int axis_;
    /// Whether the children fill it crosswise.
    bool stretch_ = false;
    /// Whether the last child, which is drawn on top, comes first.
    bool reverse_ = false;
};

class RowLayout : public LinearLayout {
public:
    RowLayout() : LinearLayout(0) {}
};

class ColumnLayout : public LinearLayout {
public:
    ColumnLayout() : LinearLayout(1) {}
};

/// Cells of one size, filled row by row: as many columns as fit, unless a number of columns or rows is given.
class GridLayout : public LayoutGroup {
public:
    static void describe(Attributes& attributes);

    float measure(int axis) const override { return padding(axis) + extent(axis); }
    void arrange(int axis) const override;

    /// Columns and rows.
    glm::ivec2 cellCounts() const;
    Vec2 cellSize() const { return cell_; }

private:
    float extent(int axis) const;

    Vec2 cell_{100};
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace tess
