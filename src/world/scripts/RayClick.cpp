/*
 * Looks up editor prefabs and scene roots by fixed path, and swaps the materials of the renderers
 * under an entity's "Mode" child. The swap needs an order: save first, grey next, restore last,
 * since saving a greyed entity would record the grey.
 */
#include "world/scripts/RayClick.h"

#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace tess {
namespace {

std::vector<Renderer*> renderersOf(const Node* entity) {
    Node* model = entity ? entity->find("Mode") : nullptr;
    return model ? model->getAllInChildren<Renderer>() : std::vector<Renderer*>();
}

} // namespace

TESS_COMPONENT(RayClick);

const Node* RayClick::ornamentPosTigger() {
    return loadTemplate("Prefabs/Editor/OrnamentPosTrigger");
}

const Node* RayClick::ornamentPosItem() {
    return loadTemplate("Prefabs/Editor/OrnamentPosItem");
}

Node* RayClick::ornamentPosItemParent() {
    return world().find("Maps");
}

Node* RayClick::ornamentPosTiggerParent() {
    return world().find("Triggers");
}

void RayClick::saveEditorMaterials(const Node* entity) {
    // Leaves before the clear, so an entity without a model does not wipe the materials saved for
    // another.
    if (!entity || !entity->find("Mode"))
        return;
    editorMaterialArr.clear();
    for (const Renderer* renderer : renderersOf(entity))
        editorMaterialArr.push_back(renderer->material());
}

void RayClick::setEditorGoGray(const Node* entity) {
    for (Renderer* renderer : renderersOf(entity))
        renderer->setMaterial(Material::load("Material/Editor/Mat_Gray"));
}

void RayClick::reSetEditorGoMaterial(const Node* entity) const {
    const std::vector<Renderer*> renderers = renderersOf(entity);
    // Pairs by index and stops at the shorter list, so after clearEditorGoMaterial nothing is
    // changed.
    for (std::size_t i = 0; i < renderers.size() && i < editorMaterialArr.size(); ++i)
        renderers[i]->setMaterial(editorMaterialArr[i]);
}

} // namespace tess
