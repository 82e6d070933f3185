/*
 * Drives a shader's hole from a size that uncovers the whole screen down to a widget's box.
 * SetTarget measures both sizes and restarts the clock, update blends between them each frame, and
 * the subclasses decide the hole's shape and shader values. The press filter on the same node is
 * given the same target.
 */
#include "guide/overlay/CutOutMask.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"

#include <cmath>

namespace tess {
namespace {

/// A hole that takes in the whole canvas.
constexpr float kOpenHole = 1500;

/// How far a critically damped spring that starts at rest has come, after some multiple of its smoothing time.
float dampedShare(float times) {
    // Starts at 0 and nears 1 without reaching it: about 0.59 after one smoothing time and 0.98
    // after three.
    return 1 - (1 + 2 * times) * std::exp(-2 * times);
}

} // namespace

TESS_COMPONENT(Mask_Circle);
TESS_COMPONENT(Mask_Rect);

bool NG_EventPenetrate::IsRaycastLocationValid(Vec2 screenPoint) const {
    // False lets the press through to what lies below. With no target the node takes presses
    // everywhere.
    return !mTagrget || !mTagrget->require<RectTransform>().containsScreenPoint(screenPoint);
}

void CutOutMask::SetTarget(Node& target, bool isPauseGame, float timer) {
    // Created on first use and kept, so update does nothing before the first target.
    if (!material) {
        material = std::make_shared<Material>(Shader::find("UI/CutOut"), RenderState::overlay());
        node().require<Graphic>().setMaterial(material);
    }
    node().setActive(true);
    node().getOrAdd<NG_EventPenetrate>().SetTarget(&target);

    const auto& screen = node().require<RectTransform>();
    const Rect pixels = target.require<RectTransform>().screenRect();
    const Rect box{screen.screenToLocal(pixels.min), screen.screenToLocal(pixels.max)};
    material->setVector("_Center", {box.center(), 0, 0});
    // The distance from the hole's centre to the farthest screen corner, so the start covers
    // nothing. On an 800 by 600 canvas with the centre at (100, 0) it is the length of (500, 300),
    // about 583.
    startSize = Vec2(glm::length(screen.size() / 2.0F + glm::abs(box.center())));
    // For a box with half sizes 30 and 40 the circle gets radius 50, reaching the corners, while
    // the rectangle keeps 30 and 40.
    endSize = holeAround(box.size() / 2.0F);
    shrinkTime = timer;
    elapsed = 0;
    isEven = isPauseGame;
    showHole(*material, startSize);
}

void CutOutMask::ClearTaget() {
    node().getOrAdd<NG_EventPenetrate>().SetTarget(nullptr);
    if (material) {
        showHole(*material, Vec2(kOpenHole));
        material->setVector("_Center", {0, 0, 0, 0});
    }
    node().setActive(false);
}

void CutOutMask::update() {
    if (!material)
        return;
    // Unscaled time lets the hole close even while game time stands still.
    elapsed += isEven ? Time::unscaledDelta() : Time::delta();
    // A shrink time of 0 shows the final hole at once and avoids the division.
    float share = 1;
    if (shrinkTime > 0)
        share = isEven ? elapsed / shrinkTime : dampedShare(elapsed / shrinkTime);
    showHole(*material, lerp(startSize, endSize, share));
}

void Mask_Circle::showHole(Material& shade, Vec2 halfSize) const {
    // One axis is enough, because the circle's sizes are equal in x and y.
    shade.setFloat("_Slider", halfSize.x);
}

void Mask_Rect::showHole(Material& shade, Vec2 halfSize) const {
    shade.setFloat("_SliderX", halfSize.x);
    shade.setFloat("_SliderY", halfSize.y);
}

} // namespace tess
