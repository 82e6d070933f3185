#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Selectable.h"

namespace tess {

/// A value in a range, set by pressing or dragging along its rectangle. It moves the anchors of a bar and a handle,
/// where the template names them, within their parents.
class Slider : public Selectable, public DragHandler {
public:
    Slider() : Selectable(false) {}
    static void describe(Attributes& attributes);

    /// On a change only, also one made by code.
    Signal<float> onValueChanged;

    float value() const { return value_; }
    /// The value is kept within the range.
    void setValue(float value);
    void setValueWithoutNotify(float value);
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void setRange(float min, float max);
    float normalizedValue() const { return inverseLerp(min_, max_, value_); }

    void onPointerDown(PointerEvent& event) override { onDrag(event); }
    void onDrag(PointerEvent& event) override;
    void onAttributesChanged() override { setValueWithoutNotify(value_); }

private:
    int axis() const { return vertical_ ? 1 : 0; }
    void showValue();

    Handle<RectTransform> bar_;
    Handle<RectTransform> handle_;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    bool vertical_ = false;
};

} // namespace tess
