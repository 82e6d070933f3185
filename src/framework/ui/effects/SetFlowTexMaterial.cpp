/*
 * Drives a light sweep by lending the Image a material while it sweeps and taking it away
 * otherwise. onEnable looks up the widgets and rewinds the sweep; lateUpdate then decides frame by
 * frame whether to sweep, advances moveTime and hands the values over through SetShader.
 */
#include "framework/ui/effects/SetFlowTexMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace tess {

TESS_COMPONENT(SetFlowTexMaterial);

void SetFlowTexMaterial::describe(Attributes& attributes) {
    attributes.add("color", &SetFlowTexMaterial::color);
    attributes.add("power", &SetFlowTexMaterial::power);
    attributes.add("speed", &SetFlowTexMaterial::speed);
    attributes.add("largeWidth", &SetFlowTexMaterial::largeWidth);
    attributes.add("littleWidth", &SetFlowTexMaterial::littleWidth);
    attributes.add("length", &SetFlowTexMaterial::length);
    attributes.add("skewRadio", &SetFlowTexMaterial::skewRadio);
    attributes.add("isPlaying", &SetFlowTexMaterial::isPlaying);
    attributes.add("btnControl", &SetFlowTexMaterial::btnControl);
}

void SetFlowTexMaterial::onEnable() {
    image = node().get<Image>();
    btn = node().get<Button>();
    moveTime = 0;
    // Made at the first enabling that finds an Image, and kept through later disabling.
    if (image && !imageMat)
        imageMat = std::make_shared<Material>(Shader::find("Custom/UI/Flowlight"), RenderState::overlay());
}

void SetFlowTexMaterial::lateUpdate() {
    if (!image)
        return;
    // A button overrules isPlaying while btnControl is set: with an interactable button the light
    // sweeps even after show(false). Without a button, or with btnControl off, isPlaying decides.
    const bool sweeps = btn && btnControl ? btn->interactable() : isPlaying;
    image->setMaterial(sweeps ? imageMat : nullptr);
    if (!sweeps)
        return;
    // Time counts only while sweeping, so a button that becomes interactable again resumes the
    // sweep where it stopped.
    moveTime += Time::delta();
    SetShader();
}

void SetFlowTexMaterial::onDisable() {
    if (image)
        image->setMaterial(nullptr);
}

void SetFlowTexMaterial::SetShader() {
    constexpr float kLongestGap = 0.5F;
    if (!imageMat)
        return;
    // Clamped in the field itself, so a length of 0.8 stays 0.5 afterwards.
    length = std::clamp(length, 0.0F, kLongestGap);
    imageMat->setColor("_FlowlightColor", color);
    imageMat->setFloat("_Power", power);
    imageMat->setFloat("_MoveSpeed", speed);
    imageMat->setFloat("_LargeWidth", largeWidth);
    imageMat->setFloat("_LittleWidth", littleWidth);
    imageMat->setFloat("_SkewRadio", skewRadio);
    imageMat->setFloat("_Lengthlitandlar", length);
    imageMat->setFloat("_MoveTime", moveTime);
    // A sliced sprite's texture coordinates are uneven, so the bands are placed in the rectangle instead.
    const Rect rect = image->rectTransform().rect();
    imageMat->setVector("_Rect", {rect.min, rect.size()});
}

} // namespace tess
