#pragma once

#include "engine/core/Signal.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/CameraView.h"
#include "engine/scene/Component.h"

#include <memory>

namespace tess {

class Graphics;
class RenderTexture;

/// Looks along its node's z and draws the renderers on the layers of its mask. Cameras draw in the order of their
/// depth; the first fills the screen with its background, and the later ones clear only the depth buffer.
/// Screen points are pixels from the bottom left, with the distance in front of the camera as z.
class Camera : public Component {
public:
    static void describe(Attributes& attributes);

    Vec2 pixelSize() const;
    float aspect() const { return pixelSize().x / pixelSize().y; }

    Vec3 worldToScreenPoint(Vec3 point) const;
    Vec3 screenToWorldPoint(Vec3 point) const;
    /// Viewport points run from 0 to 1 across the screen.
    Vec3 worldToViewportPoint(Vec3 point) const;
    Vec3 viewportToWorldPoint(Vec3 point) const;
    /// From the near plane through a pixel.
    Ray screenPointToRay(Vec2 point) const;

    /// What it sees in a picture of some size.
    CameraView view(Vec2 size) const;

    void onEnable() override;
    void onDisable() override;

    /// From bottom to top, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 200;
    float depth = 0;
    std::uint32_t cullingMask = ~0U;
    Color background = kBlack;
    /// Leaves the depth buffer too, so that what earlier cameras drew can hide what this one draws.
    bool keepDepth = false;
    /// Where to draw instead of the screen. It is cleared to the background.
    std::shared_ptr<RenderTexture> target;

    /// After its renderers: for whoever draws by hand in this camera, such as a canvas.
    Signal<Graphics&> onOverlay;
    /// After that: for image effects, which start from Graphics::copyOfTarget().
    Signal<Graphics&> onRendered;

private:
    /// Half the width and height that it sees at a distance.
    Vec2 halfExtent(float distance, float aspect) const;
};

} // namespace tess
