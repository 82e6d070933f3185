/*
 * Makes the frozen backdrop in two steps. awake hooks onto the camera's onRendered and puts a
 * still unfilled texture on the RawImage; the next picture the camera draws then runs blur, which
 * fills that texture. Without the camera neither happens.
 */
#include "framework/ui/effects/UIGaussianBlurLayer.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"
#include "engine/ui/RawImage.h"

namespace tess {
namespace {

// Handed to blit as the pass, so the order must match the passes of the shader.
enum Pass { Reduce, Vertical, Horizontal };

} // namespace

TESS_COMPONENT(UIGaussianBlurLayer);

void UIGaussianBlurLayer::describe(Attributes& attributes) {
    attributes.needs<RawImage>();
    attributes.add("DownSampleNum", &UIGaussianBlurLayer::DownSampleNum);
    attributes.add("BlurSpreadSize", &UIGaussianBlurLayer::BlurSpreadSize);
    attributes.add("BlurIterations", &UIGaussianBlurLayer::BlurIterations);
}

void UIGaussianBlurLayer::awake() {
    const Node* cameraNode = world().find("3DCamera");
    m_camera = cameraNode ? cameraNode->get<Camera>() : nullptr;
    if (!m_camera)
        return;
    m_camera->onRendered.connect(*this, [this](Graphics& graphics) { blur(graphics); });

    // The tank is drawn before the UI, so the picture is there by the time it is first shown.
    m_rt = std::make_shared<RenderTexture>(glm::max(glm::ivec2(m_camera->pixelSize()) >> DownSampleNum, 1));
    auto& rImg = node().require<RawImage>();
    rImg.setTexture(m_rt);
    rImg.setAlpha(1);
}

void UIGaussianBlurLayer::blur(Graphics& graphics) {
    // Disconnecting makes this run once, which keeps the picture frozen.
    m_camera->onRendered.disconnect(*this);
    Material material(Shader::find("UI/UIGaussianBlurLayer"), RenderState::overlay(Blend::Opaque));
    // Scaled down with the picture: a spread of 3 at two halvings becomes 3 / 4 = 0.75.
    const float spread = BlurSpreadSize / static_cast<float>(1 << DownSampleNum);
    material.setFloat("_DownSampleValue", spread);
    graphics.blit(graphics.copyOfTarget(), m_rt.get(), material, Reduce);

    // A pass reads one texture and writes another, so the two directions alternate between this
    // one and m_rt.
    const auto halfway = std::make_shared<RenderTexture>(m_rt->size());
    // Each round widens the spread by one, here 0.75, 1.75 and 2.75, and ends in m_rt, the texture
    // on show.
    for (int i = 0; i < BlurIterations; ++i) {
        material.setFloat("_DownSampleValue", spread + static_cast<float>(i));
        graphics.blit(m_rt, halfway.get(), material, Vertical);
        graphics.blit(halfway, m_rt.get(), material, Horizontal);
    }
}

} // namespace tess
