/*
 * Moves a content rectangle inside its viewport by dragging, wheel and momentum. Drag events set
 * the position directly, while wheel events just store a distance still to travel. Once a frame,
 * lateUpdate either measures the speed of the drag or lets glide use up wheel travel and speed and
 * pull the content back within range. It then places the thumb and reports any change of position,
 * whoever made it.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"

namespace tess {
namespace {

constexpr float kUnitsPerNotch = 150;
// Rates a second at which a gap or a speed dies away.
constexpr float kWheelRate = 18;
constexpr float kFrictionRate = 2.5f;
constexpr float kBrakeRate = 28;
constexpr float kSpringRate = 14;
constexpr float kVelocityTrackingRate = 20;
constexpr float kRestingSpeed = 4;
constexpr float kRestingGap = 0.1f;

// The share left after that time. Shares of successive frames multiply, so the result does not
// depend on the frame rate: at rate 14, about half is left after 0.05 seconds, in one step or in
// several.
float decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far content follows a finger that has pulled it `pull` beyond its end: ever less, and never a whole viewport.
Vec2 stretchFor(Vec2 pull, Vec2 viewport) {
    constexpr float kGive = 0.55f;
    // A pull of 100 in a viewport of 400 moves the content by 55 / 1.1375, about 48.
    return pull * kGive / (1.0f + glm::abs(pull) * kGive / glm::max(viewport, 1.0f));
}

} // namespace

TESS_COMPONENT(ScrollView);

void ScrollView::describe(Attributes& attributes) {
    Widget::describe(attributes);
    attributes.add("content", &ScrollView::content_);
    attributes.add("thumb", &ScrollView::thumb_);
    attributes.add("elastic", &ScrollView::elastic_);
    attributes.choice(
        "direction", &ScrollView::direction_,
        {{"vertical", Direction::Vertical}, {"horizontal", Direction::Horizontal}, {"both", Direction::Both}});
}

RectTransform& ScrollView::content() const {
    return content_ ? *content_ : node().child<RectTransform>("Viewport/Content");
}

RectTransform& ScrollView::viewport() const {
    // The viewport is whatever holds the content, so the content needs a parent with a rectangle.
    return content().node().parent()->require<RectTransform>();
}

void ScrollView::awake() {
    content_ = content();
    viewport().node().getOrAdd<RectMask>();
}

void ScrollView::onDisable() {
    draggedBy_.reset();
    stopMovement();
}

// 1 along each axis that scrolls and 0 along the other, for use as a factor or a mask.
Vec2 ScrollView::axes() const {
    return Vec2(glm::bvec2(direction_ != Direction::Vertical, direction_ != Direction::Horizontal));
}

Rect ScrollView::range() const {
    const RectTransform& moved = content();
    const Rect view = viewport().rect();
    // Content smaller than the viewport counts as equally large, which leaves a single allowed
    // position.
    const Vec2 size = glm::max(moved.size() * Vec2(moved.node().localScale()), view.size());
    const Vec2 anchor = Vec2(moved.node().localPosition()) - moved.anchoredPosition();
    // At the highest position the lower left corners meet, at the lowest the upper right ones.
    // With a view from -400 to 0, content 1000 high, its pivot at the top and the anchor at 0, y
    // runs from 0 (top shown) to 600 (bottom shown).
    const Vec2 highest = view.min + size * moved.pivot() - anchor;
    return {highest - (size - view.size()), highest};
}

Vec2 ScrollView::normalizedPosition() const {
    const Rect limits = range();
    // Horizontally 0 is the left end; vertically 1 is the top.
    const Vec2 position = content().anchoredPosition();
    return {inverseLerp(limits.max.x, limits.min.x, position.x),
            1 - inverseLerp(limits.min.y, limits.max.y, position.y)};
}

void ScrollView::setNormalizedPosition(int axis, float position) {
    // The range depends on the content's size, which pending layout may still change.
    Layout::flush();
    const Rect limits = range();
    Vec2 anchored = content().anchoredPosition();
    anchored[axis] = lerp(limits.max[axis], limits.min[axis], position);
    content().setAnchoredPosition(anchored);
    stopMovement();
}

bool ScrollView::wantsDrag(const PointerEvent& event) const {
    const Vec2 travel = glm::abs(event.position - event.pressPosition);
    // The longer part of the movement decides. A drag across the scrolling axis is left to a
    // scroll view further up, if there is one.
    const bool alongMe = axes()[travel.x > travel.y ? 0 : 1] > 0;
    return !draggedBy_ && (alongMe || !nearestWith<ScrollView>(node().parent()));
}

void ScrollView::onBeginDrag(PointerEvent& event) {
    draggedBy_ = event.pointerId;
    // Measured from where the press began, so the content also makes up the distance moved before
    // the drag was recognised.
    grip_ = content().anchoredPosition() - viewport().screenToLocal(event.pressPosition);
}

void ScrollView::onDrag(PointerEvent& event) {
    if (draggedBy_ != event.pointerId)
        return;
    const Rect limits = range();
    // Worked out from the grip each time rather than by adding deltas, so a pull beyond the end
    // undoes itself on the way back.
    const Vec2 wanted = grip_ + viewport().screenToLocal(event.position);
    Vec2 position = glm::clamp(wanted, limits.min, limits.max);
    if (elastic_)
        position += stretchFor(wanted - position, viewport().size());
    content().setAnchoredPosition(glm::mix(content().anchoredPosition(), position, axes()));
}

void ScrollView::onEndDrag(PointerEvent& event) {
    if (draggedBy_ == event.pointerId)
        draggedBy_.reset();
}

void ScrollView::onWheel(PointerEvent& event) {
    const Rect limits = range();
    const Vec2 position = content().anchoredPosition();
    const Vec2 step = direction_ == Direction::Horizontal ? Vec2(event.wheel, 0) : Vec2(0, -event.wheel);
    // Travel still outstanding is included, so quick notches add up: from 500, one notch aims at
    // 350 and a second at 200. Clamping the goal stops the wheel at the ends.
    const Vec2 goal = glm::clamp(position + wheelTravel_ + step * kUnitsPerNotch, limits.min, limits.max);
    wheelTravel_ = (goal - position) * axes();
    velocity_ = {};
}

void ScrollView::lateUpdate() {
    const float seconds = Time::unscaledDelta();
    if (!content_ || seconds <= 0)
        return;
    Layout::flush();
    Vec2 position = content_->anchoredPosition();
    if (draggedBy_) {
        // Smoothed, so that one uneven frame does not decide the speed that the content keeps
        // after release.
        velocity_ = lerp((position - lastPosition_) / seconds, velocity_, decay(kVelocityTrackingRate, seconds));
    } else {
        const Rect limits = range();
        for (int axis = 0; axis < 2; ++axis)
            if (axes()[axis] > 0)
                position[axis] = glide(axis, position[axis], limits, seconds);
        content_->setAnchoredPosition(position);
    }
    placeThumb();
    if (std::exchange(lastPosition_, position) != position)
        onValueChanged(normalizedPosition());
}

float ScrollView::glide(int axis, float position, const Rect& limits, float seconds) {
    float& travel = wheelTravel_[axis];
    // The last small remainder is taken whole, as decay alone would never finish it.
    const float wheelStep = std::abs(travel) < kRestingGap ? travel : travel * (1 - decay(kWheelRate, seconds));
    travel -= wheelStep;

    float& speed = velocity_[axis];
    position += wheelStep + speed * seconds;
    const float inside = std::clamp(position, limits.min[axis], limits.max[axis]);
    const float beyond = position - inside;
    // Speed dies much faster beyond an end, so a fling overshoots only a little.
    speed *= decay(beyond == 0 ? kFrictionRate : kBrakeRate, seconds);
    if (std::abs(speed) < kRestingSpeed)
        speed = 0;
    // An elastic view closes the gap gradually and snaps once it is tiny; any other stops right at
    // the end.
    return elastic_ && std::abs(beyond) > kRestingGap ? inside + beyond * decay(kSpringRate, seconds) : inside;
}

void ScrollView::placeThumb() const {
    if (!thumb_)
        return;
    const int axis = direction_ == Direction::Horizontal ? 0 : 1;
    const float share = viewport().size()[axis] / std::max(content().size()[axis], 1.0f);
    thumb_->node().setActive(share < 1);
    Vec2 low(0);
    Vec2 high(1);
    // A viewport of 400 over content of 1000 gives a share of 0.4. At the top, position 1, the
    // thumb spans 0.6 to 1 of its parent; at the bottom, 0 to 0.4.
    low[axis] = normalizedPosition()[axis] * (1 - share);
    high[axis] = low[axis] + share;
    thumb_->setAnchors(low, high);
}

} // namespace tess
