#pragma once

#include "engine/ui/Widget.h"

namespace tess {

/// At the top of a tree of widgets: fills the screen (see CanvasSpace) and has the tree drawn and pressed, in the
/// order of the hierarchy.
///
/// Inside another canvas it has an effect only while it overrides sorting. Its subtree is then drawn above everything
/// of a lower order and outside the masks above it, and takes presses only if its node has a GraphicRaycaster.
class Canvas : public Widget {
public:
    static void describe(Attributes& attributes);

    bool isRoot() const;

    bool overrideSorting() const { return overrideSorting_; }
    void setOverrideSorting(bool overrides) { overrideSorting_ = overrides; }
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }

    /// Gives a root canvas the size of the screen.
    void fitScreen();

    void onEnable() override;

private:
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
};

/// Lets the subtree of a nested canvas take presses.
class GraphicRaycaster : public Component {};

/// Clips what is drawn and pressed on its node and below to the upright box around its rectangle.
class RectMask : public Widget {};

} // namespace tess
