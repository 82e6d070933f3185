/*
 * Hands out the paints of the editor and switches a material between ways of rendering. The paints
 * live in a service of the world, so callers share them, and a change to one shows wherever it is
 * used. The paint for a footprint is chosen by how far the usual shade, laid over the ground,
 * differs from that ground.
 */
#include "world/placement/MaterialUtils.h"

#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace tess::MaterialUtils {
namespace {

constexpr int kCutoutQueue = 2450;
/// How far apart in colour a cell and the ground around it must be to be told apart at a glance.
constexpr float kStandsOut = 40;

struct EditorMaterials {
    std::shared_ptr<Material> green = Material::load("Material/Editor/Mat_Green");
    std::shared_ptr<Material> red = Material::load("Material/Editor/Mat_Red");
    std::shared_ptr<Material> black = Material::load("Material/Editor/Mat_Black");
    std::shared_ptr<Material> gray = Material::load("Material/Editor/Mat_Gray");
    std::shared_ptr<Material> freeCell = Material::load("Material/Editor/Mat_FreeCell");
    std::shared_ptr<Material> takenCell = Material::load("Material/Editor/Mat_TakenCell");
    std::shared_ptr<Material> freeCellDeep = Material::load("Material/Editor/Mat_FreeCellDeep");
    std::shared_ptr<Material> takenCellDeep = Material::load("Material/Editor/Mat_TakenCellDeep");
};

/// How much a cell of a material differs from the ground that shows through it.
float contrast(const Material& cell, Color ground) {
    // A material without this colour gives 0, which is below kStandsOut, so footprint then turns
    // to the deep shade.
    const Vec4* color = cell.findVector("_Color");
    // The colour is laid over the ground first, because a translucent paint stands out less than
    // its bare colour would.
    return color ? difference(Color::fromVec4(*color).over(ground), ground) : 0;
}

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

const std::shared_ptr<Material>& footprint(bool isValid, std::optional<Color> ground) {
    const auto& materials = world().service<EditorMaterials>();
    const std::shared_ptr<Material>& usual = isValid ? materials.freeCell : materials.takenCell;
    const std::shared_ptr<Material>& deep = isValid ? materials.freeCellDeep : materials.takenCellDeep;
    // Without a ground there is nothing to compare, and without both shades there is no choice to
    // make. The usual one is returned even if it is itself null.
    if (!ground || !usual || !deep)
        return usual;
    return contrast(*usual, *ground) >= kStandsOut ? usual : deep;
}

void SetMaterialRenderingMode(Material& material, RenderingMode renderingMode) {
    // Opaque and Cutout share a blend, so both write depth, and only the queue and the alpha test
    // keyword tell them apart. All three keywords are set each time, which switches off the one of
    // the former mode.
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
