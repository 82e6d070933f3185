#pragma once

#include "engine/scene/Node.h"

namespace tess {

class CanvasGroup;
class CutOutMask;

/// The overlay's blocker, which takes every press that no lifted widget does, with the shade that goes with it; and
/// two masks that can stand in its place and leave a hole around a widget.
class NG_MaskCtrl : public Component {
public:
    void Init();

    /// The shade fades in and out with the blocker, unless that is to be invisible.
    void setMaskAll(bool isOn, bool isInvisible = false);
    /// Blocks, and leaves the shade as it is, so that it does not flicker between two steps.
    void holdInput();
    /// Lets presses on a widget through the blocker.
    void setMaskEventPenetrate(Node* target) const;

    /// See CutOutMask::SetTarget.
    void setCircleTarget(Node& target, bool isPauseGame, float timer);
    void setRectTarget(Node& target, bool isPauseGame, float timer);
    void clearCircleTarget() const;
    void clearRectTarget() const;
    void clearAllTarget();

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    Handle<Node> tr_MaskAll;
    Handle<CanvasGroup> shade;
    Handle<CutOutMask> mask_Circle;
    Handle<CutOutMask> mask_Rect;
    float wantedShade = 0;
    std::uint64_t hiddenInFrame = 0;
};

} // namespace tess
