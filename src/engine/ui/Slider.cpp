/*
 * Converts a pointer's place along a track into a value, and the value into anchors. Presses and
 * drags both arrive in onDrag, which goes through setValue; that stores by way of
 * setValueWithoutNotify, which also redraws, and then tells listeners if the value differs.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Attributes.h"

namespace tess {

TESS_COMPONENT(Slider);

void Slider::describe(Attributes& attributes) {
    Selectable::describe(attributes);
    attributes.add("min", &Slider::min_);
    attributes.add("max", &Slider::max_);
    attributes.add("value", &Slider::value_);
    attributes.add("wholeNumbers", &Slider::wholeNumbers_);
    attributes.add("vertical", &Slider::vertical_);
    attributes.add("bar", &Slider::bar_);
    attributes.add("handle", &Slider::handle_);
}

void Slider::setValue(float value) {
    const float before = value_;
    setValueWithoutNotify(value);
    if (value_ != before)
        onValueChanged(value_);
}

void Slider::setValueWithoutNotify(float value) {
    // Rounding comes before the limits, so the limits win even when they are not whole: with a
    // range of 0 to 2.5, 2.7 rounds to 3 and ends as 2.5.
    value_ = std::max(min_, std::min(wholeNumbers_ ? std::round(value) : value, max_));
    showValue();
}

void Slider::setRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Brings the old value into the new range; listeners hear of it only if that changed it.
    setValue(value_);
}

void Slider::onDrag(PointerEvent& event) {
    if (!isInteractable())
        return;
    // The handle's anchors are shares of its parent, so measuring along that parent puts the
    // handle under the pointer. Without a handle, the slider's own rectangle serves.
    const RectTransform* track = handle_ ? RectTransform::of(*handle_->node().parent()) : nullptr;
    track = track ? track : &rectTransform();
    const Rect span = track->rect();
    const float point = track->screenToLocal(event.position)[axis()];
    // On a track from -100 to 100 with a range of 0 to 10, a point at 50 is a share of 0.75 and
    // gives 7.5, or 8 in whole numbers.
    setValue(lerp(min_, max_, inverseLerp(span.min[axis()], span.max[axis()], point)));
}

void Slider::showValue() {
    const auto atValue = [this](Vec2 anchor) {
        anchor[axis()] = normalizedValue();
        return anchor;
    };
    if (handle_)
        handle_->setAnchors(atValue(handle_->anchorMin()), atValue(handle_->anchorMax()));
    // Only the far anchor moves, so the bar grows from its fixed near end.
    if (bar_)
        bar_->setAnchorMax(atValue(bar_->anchorMax()));
}

} // namespace tess
