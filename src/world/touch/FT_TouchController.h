#pragma once

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace tess {

class CameraTarget;

/// What the placement editor has selected.
enum class TouchEditorState { None = 0, Land = 1, Ornament = 2 };

/// Decides what the first finger means to the tank. In the editor a tap selects a land or an ornament, whose controller
/// then gets every frame; outside it a tap collects a land's coins, follows a fish or opens the treasure box. The
/// camera reads its gestures by itself.
class FT_TouchController : public Component {
public:
    static constexpr float kIgnoreAfterButton = 0.1F;

    /// Whether taps are routed at all. The tank root writes it as it lets input through or blocks it; `Init` and
    /// `setCanTouch` are the same switch for any other caller.
    bool canTouch = false;
    void Init() { setCanTouch(true); }
    void setCanTouch(bool active) { canTouch = active; }

    /// Ignores touches for a while, so that the press of a button does not also act on the tank behind it.
    void setDelayTouchTimer(float interval = kIgnoreAfterButton);

    TouchEditorState touchEditorState() const { return tempTouchEditorState; }
    /// The camera shows its editor view for as long as something is selected.
    void setTouchEditorState(TouchEditorState state);
    void reSetTouchEditorState() { setTouchEditorState(TouchEditorState::None); }

    /// The fish that the camera follows since it was tapped.
    Handle<CameraTarget> CacheCameraTarget() const { return cacheCameraTarget; }
    void setCacheCameraTarget(Handle<CameraTarget> target) { cacheCameraTarget = target; }
    void onResetTargetFollow();

    void update() override;

private:
    void routeInEditor();
    void routeOutsideEditor();
    /// Whether the fingers have rested long enough after a gesture of two.
    bool hasSettled();
    /// How long the finger was down, if it has just been lifted off the tank; otherwise infinity.
    double tapDuration();
    /// Whether a press that has just ended after so long was a click of a mouse at rest.
    bool isClick(double duration) const;
    void selectUnderPointer();
    void tapFishOrBox(bool isQuick);
    void follow(CameraTarget& fish);

    TouchEditorState tempTouchEditorState = TouchEditorState::None;
    float delayTouchTimer = 0;
    float delayTouchInterval = kIgnoreAfterButton;
    Handle<CameraTarget> cacheCameraTarget;
    double clickLastTime = 0;
    Vec2 pressedAt{0};
    float doubleClickDelay = 0;
};

} // namespace tess
