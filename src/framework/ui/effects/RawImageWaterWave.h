#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <memory>

namespace tess {

class Material;

/// Shows the picture of its node, a RawImage or an Image, only up to a wavy water line, and `defaultColor` above it.
/// A shader draws the line, so the waves roll at the frame rate and no pixels are uploaded.
class RawImageWaterWave : public Component {
public:
    static void describe(Attributes& attributes);

    /// From 0 for empty to 1 for full, which is flat. A negative value is ignored.
    void setPercent(float value);
    float percent() const { return heightPercent; }

    /// Moves the waves to where they are now.
    void Wave();

    void awake() override;
    void lateUpdate() override { Wave(); }

private:
    float heightPercent = 0.5F;
    /// As a share of the picture's height.
    float waveHeightParame = 0.1F;
    /// In radians across the picture, and radians a second.
    float waveWidthParame = 7;
    float speed = 1;
    Color defaultColor = kClear;

    std::shared_ptr<Material> water;
};

} // namespace tess
