#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace tess {

class Camera;
class Graphics;
class RenderTexture;

/// The blurred backdrop. It takes the next picture that the tank's camera draws, blurs it once at a reduced size, and
/// shows that, frozen, on its RawImage. Without that camera it stays the plain colour that its template gives it.
class UIGaussianBlurLayer : public Component {
public:
    static void describe(Attributes& attributes);

    void awake() override;

private:
    void blur(Graphics& graphics);

    /// The picture is halved this often.
    int DownSampleNum = 2;
    float BlurSpreadSize = 3;
    int BlurIterations = 3;

    Handle<Camera> m_camera;
    std::shared_ptr<RenderTexture> m_rt;
};

} // namespace tess
