/*
 * Binds the strip's sliders to the camera settings held by the game manager, and its buttons to
 * resets and the test panel. A slider takes its start value from its setting and from then on
 * writes each change straight back. The strip moves between two anchored positions and is inactive
 * once it has slid out.
 */
#include "devtools/TestStrip.h"

#include "engine/animation/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/GameMgr.h"
#include "framework/ui/UIViewMgr.h"
#include "world/FishTankMgr.h"
#include "world/camera/FT_CameraController.h"

#include <fmt/core.h>

namespace tess {
namespace {

// Both positions share one height, so the strip moves only sideways, by 904 units.
const Vec2 kOffScreen(-452, -409);
const Vec2 kOnScreen(452, -409);
constexpr float kSlideSeconds = 0.5F;

} // namespace

TESS_COMPONENT(TestStrip);

void TestStrip::awake() {
    GameMgr& game = GameMgr::getInst();
    bindSlider("SliderHorizon", "水平速度：", nullptr);
    bindSlider("SliderRotation", "旋转速度：", &game.cam_rotationSpeed);
    bindSlider("SliderScale", "缩放速度：", &game.cam_scaleSpeed);
    bindSlider("SliderAngle", "水平角度：", &game.cam_angle);

    bindButton("Button", &TestStrip::slideOut);
    bindButton("Btn_ResetPos", [] { FishTankMgr::getInst().CameraController().reSetCameraPos(); });
    bindButton("Btn_ResetGame", [] { GameMgr::getInst().loadGameScene(); });
    bindButton("Btn_OpenTestPanel", [this] {
        UIViewMgr::getInst().OpenPanel(ViewName::TestPanel);
        slideOut();
    });
}

void TestStrip::slideIn() {
    auto& rect = node().require<RectTransform>();
    // A slide-out still running would go on pulling the strip left and switch it off at its end,
    // so it is stopped first.
    tweens::kill(node());
    rect.setAnchoredPosition(kOffScreen);
    tweens::anchoredMoveTo(rect, kOnScreen, kSlideSeconds);
    node().setActive(true);
}

void TestStrip::slideOut() {
    tweens::kill(node());
    // Switched off only when the slide ends; doing it at once would hide the movement.
    tweens::anchoredMoveTo(node().require<RectTransform>(), kOffScreen, kSlideSeconds).onComplete([this] {
        node().setActive(false);
    });
}

void TestStrip::bindSlider(std::string_view path, std::string_view caption, float* setting) const {
    auto& slider = child<Slider>(path);
    // This handler outlives the call, so the caption's text and the setting must last as long as
    // the slider. The callers pass literals and fields of the game manager.
    const auto onChange = [&slider, caption, setting](float value) {
        slider.node().child<Text>("Text").setText(fmt::format("{}{:.2f}", caption, value));
        if (setting)
            *setting = value;
    };
    // Loaded before the handler is connected, so the slider starts from the game's value and not
    // the prefab's.
    if (setting)
        slider.setValue(*setting);
    // Called once by hand to fill in the label before the first change. A scale speed of 1.5 reads
    // "缩放速度：1.50".
    onChange(slider.value());
    slider.onValueChanged.connect(onChange);
}

} // namespace tess
