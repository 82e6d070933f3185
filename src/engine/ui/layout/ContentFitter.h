#pragma once

#include "engine/ui/Widget.h"

namespace tess {

/// The first T on a node, if it is enabled; the node need not be active.
template <class T>
T* enabledOn(const Node& node) {
    T* found = node.get<T>();
    return found && found->enabled() ? found : nullptr;
}

/// A widget whose coming, going and attributes change the layout around it.
class LayoutWidget : public Widget {
public:
    void onEnable() override { markDirty(); }
    void onDisable() override { markDirty(); }
    void onAttributesChanged() override { markDirty(); }

protected:
    void markDirty();
};

/// Sizes its rectangle to its layout group, text or sprite. In templates, any rectangle's `fit` adds one.
class ContentFitter : public LayoutWidget {
public:
    enum class Fit { None, Width, Height, Both };

    static void describe(Attributes& attributes);

    /// Whether a node has a fitter for an axis.
    static bool fits(const Node& node, int axis);
    float limit(float length, int axis) const;

private:
    Fit fit_ = Fit::Both;
    /// 0 for none.
    float maxWidth_ = 0;
};

/// Tells the layout group above how to treat this node.
class LayoutElement : public LayoutWidget {
public:
    static void describe(Attributes& attributes);

    /// Negative where the node's own size counts.
    float size(int axis) const { return axis == 0 ? width_ : height_; }
    void setSize(Vec2 size);
    /// Its share of the room that is left over in a row or column.
    float flex() const { return flex_; }
    bool ignored() const { return ignored_; }

private:
    float width_ = -1;
    float height_ = -1;
    float flex_ = 0;
    bool ignored_ = false;
};

} // namespace tess
