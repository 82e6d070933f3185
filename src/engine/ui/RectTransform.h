#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Edges.h"

#include <array>
#include <optional>

namespace tess {

/// The rectangle of a UI node, `<Rect>` in templates. It hangs between two anchors, given as shares of the parent's
/// rectangle: its size is their span plus the size offset, and its pivot lies at the anchored position from them.
/// A node without a rectangle passes its parent's on to its children.
///
/// The pivot is the node's own position, so moving the node in any other way moves the anchored position too.
class RectTransform : public Component {
public:
    static void describe(Attributes& attributes);

    /// The rectangle of a node, or null. Quicker than node.get<RectTransform>().
    static RectTransform* of(const Node& node);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const { return anchored_ + (Vec2(node().localPosition()) - placedAt_); }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setAnchorMin(Vec2 anchor) { setAnchors(anchor, anchorMax_); }
    void setAnchorMax(Vec2 anchor) { setAnchors(anchorMin_, anchor); }
    void setAnchors(Vec2 min, Vec2 max);
    void setPivot(Vec2 pivot);
    void setAnchoredPosition(Vec2 position);
    void setSizeDelta(Vec2 size);

    /// The lower left corner from the lower anchor, and the upper right one from the upper anchor.
    Vec2 offsetMin() const { return anchoredPosition() - sizeDelta_ * pivot_; }
    Vec2 offsetMax() const { return offsetMin() + sizeDelta_; }
    void setOffsets(Vec2 min, Vec2 max);
    /// Covers the parent exactly.
    void stretch();

    /// The size that results from the anchors and the offset.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { setSizeDelta(size - (size_ - sizeDelta_)); }
    void setSize(int axis, float length);

    /// In the node's own space, where the pivot is the origin.
    Rect rect() const { return {-size_ * pivot_, size_ * (1.0f - pivot_)}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> worldCorners() const;
    /// The upright box around it in the world's xy plane, and in pixels from the screen's bottom left.
    Rect worldRect() const;
    Rect screenRect() const;

    /// A screen point in the node's own space: the local position that puts a child there.
    Vec2 screenToLocal(Vec2 screenPoint) const;
    bool containsScreenPoint(Vec2 screenPoint) const;

    void onEnable() override { place(); }
    void onParentChanged(bool keptWorldPose) override;
    void onAttributesChanged() override;

private:
    void readAnchor(std::string_view text);
    Rect parentRect() const;
    Vec2 anchorPoint(const Rect& parent) const;
    void place();
    static void placeChildren(const Node& node);

    Vec2 anchorMin_{0.5f};
    Vec2 anchorMax_{0.5f};
    Vec2 pivot_{0.5f};
    Vec2 anchored_;
    Vec2 sizeDelta_;
    Vec2 size_;
    Vec2 placedPivot_{0.5f};
    /// Where the node was last put. How far it is from there is how far others have moved it.
    Vec2 placedAt_;

    // What a template has said so far, kept until all is read so that the order of its attributes does not matter.
    bool pivotGiven_ = false;
    std::optional<Edges> pendingInset_;
};

} // namespace tess
