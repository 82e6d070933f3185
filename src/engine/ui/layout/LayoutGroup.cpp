/*
 * Groups measure their children and place them, one axis per call. Layout calls measure when a
 * group's own size must fit its content, and arrange once that size is settled. Rows and columns
 * ask each child for its length, while a grid imposes its cell size; both end in startOf for the
 * alignment and put for the placing.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/layout/Layout.h"

namespace tess {
namespace {

template <class Visitor>
void forEachItem(const Node& group, Visitor&& visit) {
    for (const Node& child : group.children())
        if (LayoutGroup::takesPart(child))
            visit(child);
}

float flexOf(const Node& child) {
    const auto* element = enabledOn<LayoutElement>(child);
    return element ? element->flex() : 0;
}

} // namespace

TESS_COMPONENT_AS(RowLayout, "Row");
TESS_COMPONENT_AS(ColumnLayout, "Column");
TESS_COMPONENT_AS(GridLayout, "Grid");

void LayoutGroup::describe(Attributes& attributes) {
    Widget::describe(attributes);
    attributes.add("padding", &LayoutGroup::padding_);
    attributes.add("spacing", &LayoutGroup::spacing_);
    attributes.add("align", &LayoutGroup::alignment_);
}

void LayoutGroup::setSpacing(int axis, float length) {
    spacing_[axis] = length;
    markDirty();
}

bool LayoutGroup::takesPart(const Node& child) {
    if (!child.activeSelf() || !RectTransform::of(child))
        return false;
    const auto* element = enabledOn<LayoutElement>(child);
    return !element || !element->ignored();
}

// With a left padding of 10, a room of 200, a length of 120 and a point.x of 0.5, the start is 10
// + 80 * 0.5 = 50. The vertical share is turned round because starts count down from the top. A
// negative spare spreads the overflow in the same way.
float LayoutGroup::startOf(float length, int axis) const {
    const float spare = room(axis) - length;
    return axis == 0 ? padding_.low.x + spare * alignment_.point.x : padding_.high.y + spare * (1 - alignment_.point.y);
}

void LayoutGroup::put(const Node& child, int axis, float start, float length) {
    RectTransform& rect = *RectTransform::of(child);
    const Vec2 topLeft(0, 1);
    // The size is read before the anchors change, so that the other axis keeps its length. With
    // both anchors in one point, the size delta is the size itself.
    Vec2 size = rect.size();
    size[axis] = length;
    Vec2 position = rect.anchoredPosition();
    // y grows upwards, so a start of 10 and a length of 40 with a centred pivot give 30 across but
    // -30 down.
    position[axis] = axis == 0 ? start + length * rect.pivot().x : -start - length * (1 - rect.pivot().y);
    rect.setAnchors(topLeft, topLeft);
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(position);
}

void LinearLayout::describe(Attributes& attributes) {
    LayoutGroup::describe(attributes);
    attributes.add("stretch", &LinearLayout::stretch_);
    attributes.add("reverse", &LinearLayout::reverse_);
}

float LinearLayout::lengthOf(const Node& child) const {
    // The size that a flexible child has is what it was last given, and says nothing of what it needs.
    if (flexOf(child) > 0 && !ContentFitter::fits(child, axis_))
        return std::max(child.get<LayoutElement>()->size(axis_), 0.0f);
    return Layout::wantedSize(child, axis_);
}

float LinearLayout::measure(int axis) const {
    float length = 0;
    float gap = 0;
    forEachItem(node(), [&](const Node& child) {
        // The gap is 0 for the first child and the spacing from then on: three children of 50 with
        // a spacing of 10 make 170.
        if (axis == axis_)
            length += std::exchange(gap, spacing(axis)) + lengthOf(child);
        else
            length = std::max(length, Layout::wantedSize(child, axis));
    });
    return padding(axis) + length;
}

void LinearLayout::arrange(int axis) const {
    if (axis == axis_)
        return arrangeAlong();
    forEachItem(node(), [&](const Node& child) {
        float length = stretch_ ? room(axis) : Layout::wantedSize(child, axis);
        if (axis == 0 && room(axis) > 0 && ContentFitter::fits(child, axis))
            length = std::min(length, room(axis));
        put(child, axis, startOf(length, axis), length);
    });
}

// Spare room is shared by flex. A shortage is shared by length, and only among the width-fitting
// children of a row; elsewhere the children overflow.
float LinearLayout::shareOf(const Node& child, float spare) const {
    if (spare >= 0)
        return flexOf(child);
    return axis_ == 0 && room(axis_) > 0 && ContentFitter::fits(child, axis_) ? lengthOf(child) : 0;
}

void LinearLayout::arrangeAlong() const {
    const float needed = measure(axis_) - padding(axis_);
    const float spare = room(axis_) - needed;
    float shares = 0;
    forEachItem(node(), [&](const Node& child) { shares += shareOf(child, spare); });

    // Once there are shares the children take up the whole room; otherwise the alignment decides
    // where the spare room goes.
    const float total = shares > 0 ? room(axis_) : needed;
    const float first = startOf(total, axis_);
    float used = 0;
    forEachItem(node(), [&](const Node& child) {
        // A spare 100 with flexes of 1 and 3 adds 25 and 75. A shortage of 20 between texts of 90
        // and 30 takes off 15 and 5. The max below stops a large shortage from giving a negative
        // length.
        const float extra = shares > 0 ? spare * shareOf(child, spare) / shares : 0;
        const float length = std::max(lengthOf(child) + extra, 0.0f);
        put(child, axis_, first + (reverse_ ? total - used - length : used), length);
        used += length + spacing(axis_);
    });
}

void GridLayout::describe(Attributes& attributes) {
    LayoutGroup::describe(attributes);
    attributes.add("cell", &GridLayout::cell_);
    attributes.add("columns", &GridLayout::columns_);
    attributes.add("rows", &GridLayout::rows_);
}

glm::ivec2 GridLayout::cellCounts() const {
    constexpr float kRounding = 0.01f;
    int items = 0;
    forEachItem(node(), [&items](const Node& /*child*/) { ++items; });
    // The last column needs no spacing after it, so one is added to the room: (320 + 10) / (100 +
    // 10) is 3 columns. kRounding keeps an exact fit from falling just short, and the max prevents
    // division by zero.
    const auto fitting = static_cast<int>((room(0) + spacing(0) + kRounding) / std::max(cell_.x + spacing(0), 1.0f));
    // A column count wins over a row count, which is rounded up: 7 items in 3 rows need 3 columns.
    const int columns = std::max(columns_ > 0 ? columns_ : rows_ > 0 ? (items + rows_ - 1) / rows_ : fitting, 1);
    // Without items both counts are 0.
    return {std::min(columns, items), (items + columns - 1) / columns};
}

float GridLayout::extent(int axis) const {
    // The spacing after the last cell is taken off again; the max keeps an empty grid at 0.
    return std::max(static_cast<float>(cellCounts()[axis]) * (cell_[axis] + spacing(axis)) - spacing(axis), 0.0f);
}

void GridLayout::arrange(int axis) const {
    const int columns = cellCounts().x;
    const float start = startOf(extent(axis), axis);
    int index = 0;
    forEachItem(node(), [&](const Node& child) {
        // With 3 columns, the item at index 5 is 2 steps across and 1 down.
        const int step = axis == 0 ? index % columns : index / columns;
        put(child, axis, start + static_cast<float>(step) * (cell_[axis] + spacing(axis)), cell_[axis]);
        ++index;
    });
}

} // namespace tess
