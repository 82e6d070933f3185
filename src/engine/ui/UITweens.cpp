/*
 * Builds tweens that take a widget's alpha, colour, fill, position or size to an end value over a
 * number of seconds. Components hand their getter and setter to property. Rectangles go through
 * rectProperty, which passes the node to the tween as its target.
 */
#include "engine/ui/UITweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/WorldGraphic.h"

namespace tess::tweens {
namespace {

Tween& rectProperty(RectTransform& rect, Vec2 (RectTransform::*get)() const, void (RectTransform::*set)(Vec2), Vec2 end,
                    float seconds) {
    // The closures copy this handle and the two member pointers. They hold nothing of this call's
    // own, so they stay usable after it returns.
    const Handle handle(rect);
    return to(
        rect.node(), [=] { return (*handle.*get)(); }, [=](Vec2 value) { (*handle.*set)(value); }, end, seconds);
}

} // namespace

Tween& fadeTo(CanvasGroup& group, float alpha, float seconds) {
    return property(group, &CanvasGroup::alpha, &CanvasGroup::setAlpha, alpha, seconds);
}

Tween& fadeTo(Graphic& graphic, float alpha, float seconds) {
    return property(graphic, &Graphic::alpha, &Graphic::setAlpha, alpha, seconds);
}

Tween& fadeTo(WorldGraphic& graphic, float alpha, float seconds) {
    return property(graphic, &WorldGraphic::alpha, &WorldGraphic::setAlpha, alpha, seconds);
}

Tween& colorTo(Graphic& graphic, Color color, float seconds) {
    return property(graphic, &Graphic::color, &Graphic::setColor, color, seconds);
}

// setColor replaces the whole colour, alpha included, so on one graphic this and fadeTo write the
// same alpha.
Tween& colorTo(WorldGraphic& graphic, Color color, float seconds) {
    return property(graphic, &WorldGraphic::color, &WorldGraphic::setColor, color, seconds);
}

Tween& fillTo(Image& image, float amount, float seconds) {
    return property(image, &Image::fillAmount, &Image::setFillAmount, amount, seconds);
}

Tween& anchoredMoveTo(RectTransform& rect, Vec2 anchoredPosition, float seconds) {
    return rectProperty(rect, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, anchoredPosition,
                        seconds);
}

Tween& sizeTo(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    return rectProperty(rect, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, sizeDelta, seconds);
}

} // namespace tess::tweens
