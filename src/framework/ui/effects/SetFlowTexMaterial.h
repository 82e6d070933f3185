#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>

namespace tess {

class Button;
class Image;
class Material;

/// Sweeps two slanted bands of light across the Image of its node, again and again. On a button it does so while that
/// is interactable. On any other graphic it does nothing. It costs a draw call while it sweeps.
class SetFlowTexMaterial : public Component {
public:
    static void describe(Attributes& attributes);

    /// Switches a sweep that no button controls.
    void show(bool b) { isPlaying = b; }
    /// Starts the sweep again from the left.
    void OnWaitAnim() { moveTime = 0; }
    /// Hands the attributes to the material.
    void SetShader();

    void onEnable() override;
    void lateUpdate() override;
    void onDisable() override;

private:
    Color color = kWhite;
    float power = 0.4F;
    /// Sweeps a second.
    float speed = 0.4F;
    // As shares of the image's width.
    float largeWidth = 0.01F;
    float littleWidth = 0.01F;
    /// Between the two bands; at most 0.5.
    float length = 0.01F;
    float skewRadio = 0.37F;
    bool isPlaying = true;
    bool btnControl = true;

    float moveTime = 0;
    Handle<Image> image;
    Handle<Button> btn;
    std::shared_ptr<Material> imageMat;
};

} // namespace tess
