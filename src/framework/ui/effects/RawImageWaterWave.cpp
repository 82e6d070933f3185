/*
 * Gives the node's Graphic a material of its own, so two pictures can stand at different levels,
 * and refreshes its values in every lateUpdate. setPercent stores the level, which shows from the
 * next Wave on.
 */
#include "framework/ui/effects/RawImageWaterWave.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"

#include <cmath>
#include <numbers>

namespace tess {

TESS_COMPONENT(RawImageWaterWave);

void RawImageWaterWave::describe(Attributes& attributes) {
    attributes.add("heightPercent", &RawImageWaterWave::heightPercent);
    attributes.add("waveHeightParame", &RawImageWaterWave::waveHeightParame);
    attributes.add("waveWidthParame", &RawImageWaterWave::waveWidthParame);
    attributes.add("speed", &RawImageWaterWave::speed);
    attributes.add("defaultColor", &RawImageWaterWave::defaultColor);
}

void RawImageWaterWave::setPercent(float value) {
    // NaN fails this comparison too, so it leaves the old level.
    if (value >= 0)
        heightPercent = std::min(value, 1.0F);
}

void RawImageWaterWave::awake() {
    water = std::make_shared<Material>(Shader::find("UI/WaterWave"), RenderState::overlay());
    node().require<Graphic>().setMaterial(water);
    Wave();
}

void RawImageWaterWave::Wave() {
    if (!water)
        return;
    // Wrapped to one turn while still a double, so the float stays precise however long the game
    // runs: at speed 1, second 10 gives about 3.72.
    const auto phase = static_cast<float>(std::fmod(Time::now() * speed, 2 * std::numbers::pi));
    water->setVector("_Wave", {heightPercent, heightPercent < 1 ? waveHeightParame : 0, waveWidthParame, phase});
    water->setColor("_DefaultColor", defaultColor);
}

} // namespace tess
