#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Widget.h"

namespace tess {

/// Moves a content rectangle, "Viewport/Content" unless the template names another, within its parent, which clips it.
/// It follows drags and the wheel, glides on after a fling, and springs back from beyond its ends. Code may move the
/// content freely. Content shorter than the viewport rests where its pivot says.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    enum class Direction { Vertical, Horizontal, Both };

    static void describe(Attributes& attributes);

    /// The content has moved; with the normalised position.
    Signal<Vec2> onValueChanged;

    RectTransform& content() const;
    RectTransform& viewport() const;

    /// On each axis, 0 with the content's left or bottom end in view and 1 with its right or top end.
    Vec2 normalizedPosition() const;
    void setVerticalNormalizedPosition(float position) { setNormalizedPosition(1, position); }
    void setHorizontalNormalizedPosition(float position) { setNormalizedPosition(0, position); }
    void stopMovement() { velocity_ = wheelTravel_ = {}; }

    bool wantsDrag(const PointerEvent& event) const override;
    void onDragPossible(PointerEvent& /*event*/) override { stopMovement(); }
    void onBeginDrag(PointerEvent& event) override;
    void onDrag(PointerEvent& event) override;
    void onEndDrag(PointerEvent& event) override;
    void onWheel(PointerEvent& event) override;

    void awake() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    /// 1 for each axis that scrolls.
    Vec2 axes() const;
    /// The anchored positions at which the content may rest.
    Rect range() const;
    void setNormalizedPosition(int axis, float position);
    float glide(int axis, float position, const Rect& limits, float seconds);
    void placeThumb() const;

    Handle<RectTransform> content_;
    Handle<RectTransform> thumb_;
    Direction direction_ = Direction::Vertical;
    bool elastic_ = true;

    std::optional<int> draggedBy_;
    /// The content's position less the pointer's, when the drag began.
    Vec2 grip_;
    Vec2 velocity_;
    Vec2 wheelTravel_;
    Vec2 lastPosition_;
};

} // namespace tess
