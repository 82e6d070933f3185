#pragma once

#include "engine/animation/Tweens.h"
#include "engine/math/Color.h"

namespace tess {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class WorldGraphic;

/// Tweens of widgets. The target of those on a rectangle is its node, as for every other move.
namespace tweens {

Tween& fadeTo(CanvasGroup& group, float alpha, float seconds);
Tween& fadeTo(Graphic& graphic, float alpha, float seconds);
Tween& fadeTo(WorldGraphic& graphic, float alpha, float seconds);
Tween& colorTo(Graphic& graphic, Color color, float seconds);
Tween& colorTo(WorldGraphic& graphic, Color color, float seconds);
Tween& fillTo(Image& image, float amount, float seconds);
Tween& anchoredMoveTo(RectTransform& rect, Vec2 anchoredPosition, float seconds);
Tween& sizeTo(RectTransform& rect, Vec2 sizeDelta, float seconds);

} // namespace tweens
} // namespace tess
