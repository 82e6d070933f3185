#include "world/placement/MaterialUtils.h"

#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace tess::MaterialUtils {
namespace {

constexpr int kCutoutQueue = 2450;

struct EditorMaterials {
    std::shared_ptr<Material> green = Material::load("Material/Editor/Mat_Green");
    std::shared_ptr<Material> red = Material::load("Material/Editor/Mat_Red");
    std::shared_ptr<Material> black = Material::load("Material/Editor/Mat_Black");
    std::shared_ptr<Material> gray = Material::load("Material/Editor/Mat_Gray");
    std::shared_ptr<Material> freeCell = Material::load("Material/Editor/Mat_FreeCell");
    std::shared_ptr<Material> takenCell = Material::load("Material/Editor/Mat_TakenCell");
};

} // namespace

const std::shared_ptr<Material>& Mat_Green() {
    return world().service<EditorMaterials>().green;
}

const std::shared_ptr<Material>& Mat_Red() {
    return world().service<EditorMaterials>().red;
}

const std::shared_ptr<Material>& Mat_Black() {
    return world().service<EditorMaterials>().black;
}

const std::shared_ptr<Material>& Mat_Gray() {
    return world().service<EditorMaterials>().gray;
}

const std::shared_ptr<Material>& footprint(bool isValid) {
    const auto& materials = world().service<EditorMaterials>();
    return isValid ? materials.freeCell : materials.takenCell;
}

void SetMaterialRenderingMode(Material& material, RenderingMode renderingMode) {
    const auto set = [&](Blend blend, int queue) {
        material.state.blend = blend;
        material.state.depthWrite = blend == Blend::Opaque;
        material.state.queue = queue;
        material.setKeyword("_ALPHATEST_ON", renderingMode == RenderingMode::Cutout);
        material.setKeyword("_ALPHABLEND_ON", blend == Blend::Alpha);
        material.setKeyword("_ALPHAPREMULTIPLY_ON", blend == Blend::Premultiplied);
    };
    switch (renderingMode) {
    case RenderingMode::Opaque: return set(Blend::Opaque, RenderState::kOpaqueQueue);
    case RenderingMode::Cutout: return set(Blend::Opaque, kCutoutQueue);
    case RenderingMode::Fade: return set(Blend::Alpha, RenderState::kTransparentQueue);
    case RenderingMode::Transparent: return set(Blend::Premultiplied, RenderState::kTransparentQueue);
    }
}

} // namespace tess::MaterialUtils
