#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace tess {

/// A helper for scenes in which entities are authored: it finds the parts that cells and footprints are made of, and
/// greys an entity's model out and back. An entity that is missing, or has no "Mode", is left alone.
class RayClick : public Component {
public:
    static const Node* ornamentPosTigger();
    static const Node* ornamentPosItem();
    static Node* ornamentPosItemParent();
    static Node* ornamentPosTiggerParent();

    void saveEditorMaterials(const Node* entity);
    static void setEditorGoGray(const Node* entity);
    /// Hands the remembered materials to the entity's renderers, in their order.
    void reSetEditorGoMaterial(const Node* entity) const;
    void clearEditorGoMaterial() { editorMaterialArr.clear(); }

private:
    Materials editorMaterialArr;
};

} // namespace tess
