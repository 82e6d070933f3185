/*
 * Rebuilds the geometry, texture coordinates and bone lists of several skinned meshes as one set.
 * Each part passes through the same loop: its vertices are appended, its texture takes a tile of
 * the atlas, its texture coordinates are squeezed into that tile and its bones are looked up by
 * name under the node. Bones are searched among active nodes, so the parts are switched off only
 * after the loop.
 */
#include "world/scripts/SkinnedMeshCombine.h"

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Attributes.h"
#include "platform/Log.h"

#include <cmath>

namespace tess {
namespace {

constexpr int kAtlasSide = 1024;

/// A picture divided into as many equal tiles as there are textures to hold.
class TileAtlas {
public:
    // Five textures need 3 columns, as the square root 2.24 is rounded up, which makes tiles of
    // 1024 / 3 = 341 pixels. The count must not be zero, or add would divide by zero.
    explicit TileAtlas(std::size_t count) : columns(static_cast<int>(std::ceil(std::sqrt(count)))) {}

    /// Fills the next tile, white for no texture, and gives its texture coordinates.
    Rect add(const Texture* texture) {
        const int side = kAtlasSide / columns;
        const glm::ivec2 corner = glm::ivec2(used % columns, used / columns) * side;
        ++used;
        if (texture && !texture->bitmap().empty())
            picture.paste(texture->bitmap().resized(glm::ivec2(side)), corner);
        // Tiles are laid from the top of the picture down, but v counts from the bottom: a tile in
        // the top row with a side of 341 starts at v = 683 / 1024.
        const Vec2 low = Vec2(corner.x, kAtlasSide - corner.y - side) / static_cast<float>(kAtlasSide);
        return {low, low + static_cast<float>(side) / kAtlasSide};
    }

    std::shared_ptr<Texture> texture() const { return std::make_shared<Texture>(picture); }

private:
    Bitmap picture{glm::ivec2(kAtlasSide), Pixel(255)};
    int columns;
    int used = 0;
};

Node* findBone(Node& root, std::string_view name) {
    Node* bone = nullptr;
    root.visit(Search::Active, [&](Node& node) {
        if (!bone && node.name() == name)
            bone = &node;
    });
    return bone;
}

/// One for each bind pose, so that a bone that is missing does not shift those after it.
void appendBones(const SkinnedMeshRenderer& part, Node& root, std::vector<Handle<Node>>& bones) {
    const MeshData& shape = part.mesh()->data();
    for (std::size_t i = 0; i < shape.bindPoses.size(); ++i) {
        // The part's own bone gives the name when it has one; otherwise the mesh's list of names
        // does.
        const bool isBound = i < part.bones.size() && part.bones[i];
        if (isBound || i < shape.boneNames.size())
            bones.emplace_back(findBone(root, isBound ? part.bones[i]->name() : shape.boneNames[i]));
        else
            bones.emplace_back();
    }
}

} // namespace

TESS_COMPONENT(SkinnedMeshCombine);

void SkinnedMeshCombine::describe(Attributes& attributes) {
    attributes.add("is_CombineMeshes", &SkinnedMeshCombine::is_CombineMeshes);
}

void SkinnedMeshCombine::awake() {
    std::vector<SkinnedMeshRenderer*> parts = node().getAllInChildren<SkinnedMeshRenderer>();
    // Both pointers are dereferenced below without another check.
    std::erase_if(parts, [](const SkinnedMeshRenderer* part) { return !part->mesh() || !part->material(); });
    if (!is_CombineMeshes || parts.empty())
        return;

    TileAtlas atlas(parts.size());
    MeshData merged;
    std::vector<Handle<Node>> bones;
    for (const SkinnedMeshRenderer* part : parts) {
        const std::size_t first = merged.vertices.size();
        merged.append(part->mesh()->data());
        const Rect tile = atlas.add(part->material()->texture().get());
        // Touches just the vertices this part added, as the earlier ones already lie in their own
        // tiles.
        for (Vertex& vertex : std::span(merged.vertices).subspan(first))
            vertex.uv = tile.min + tile.size() * vertex.uv;
        appendBones(*part, node(), bones);
    }
    for (SkinnedMeshRenderer* part : parts) {
        if (&part->node() == &node())
            part->setEnabled(false);
        else
            part->node().setActive(false);
    }

    log::info(">>>>>>>>>>>>>>>>bones num:{}", bones.size());
    // Added after the parts were collected and disabled, so the result is not switched off with
    // them.
    auto& whole = node().add<SkinnedMeshRenderer>();
    whole.setMesh(std::make_shared<Mesh>(std::move(merged)));
    whole.bones = std::move(bones);
    whole.setMaterial(parts.front()->material());
    whole.ownMaterial().setTexture("_MainTex", atlas.texture());
}

} // namespace tess
