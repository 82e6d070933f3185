/*
 * Bends a mesh by its bones and queues the result. collect() culls first, so that posed() does its
 * work only for what may be seen. posed() makes one matrix for each bone, blends up to four of
 * them for each vertex, and refills posed_ from the resting mesh, so no error builds up from one
 * pose to the next.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/RenderQueue.h"
#include "engine/scene/Attributes.h"

namespace tess {
namespace {

/// How far beyond the resting shape's bounds a pose is taken to reach.
constexpr float kReach = 2;

} // namespace

TESS_COMPONENT(SkinnedMeshRenderer);

void SkinnedMeshRenderer::describe(Attributes& attributes) {
    MeshRenderer::describe(attributes);
    attributes.add("bones", &SkinnedMeshRenderer::bones);
}

const Mesh& SkinnedMeshRenderer::posed() {
    if (!mesh())
        return posed_;
    const MeshData& rest = mesh()->data();
    if (bones.empty())
        findBones();
    const Mat4& own = node().localToWorld();
    boneToWorld_.clear();
    // A bind pose takes a vertex from the model into the bone's space, and the bone's node takes
    // it from there into the world.
    for (std::size_t i = 0; i < std::min(bones.size(), rest.bindPoses.size()); ++i)
        boneToWorld_.push_back(bones[i] ? bones[i]->localToWorld() * rest.bindPoses[i] : own);

    MeshData& bent = posed_.edit();
    bent.vertices = rest.vertices;
    bent.indices = rest.indices;
    bent.subMeshes = rest.subMeshes;
    for (std::size_t i = 0; i < bent.vertices.size(); ++i) {
        const bool isBound = i < rest.boneWeights.size();
        // A bound vertex starts from zero because its weighted matrices are summed: weights 0.75
        // and 0.25 mix three quarters of one with a quarter of the other.
        Mat4 blend = isBound ? Mat4(0) : own;
        for (int k = 0; isBound && k < 4; ++k) {
            const std::size_t bone = rest.boneWeights[i].bones[k];
            blend += (bone < boneToWorld_.size() ? boneToWorld_[bone] : own) * rest.boneWeights[i].weights[k];
        }
        Vertex& vertex = bent.vertices[i];
        vertex.position = transformPoint(blend, vertex.position);
        vertex.normal = normalized(glm::mat3(blend) * vertex.normal);
    }
    return posed_;
}

void SkinnedMeshRenderer::collect(RenderQueue& queue) {
    const Bounds box = bounds();
    // The sphere's radius is half the box's diagonal times kReach: a box of 2 x 2 x 1 has diagonal
    // 3 and gets radius 3.
    if (!mesh() || (culled && !queue.view().sees({box.center(), glm::length(box.size()) / 2 * kReach})))
        return;
    const Mesh& bent = posed();
    for (std::size_t i = 0; i < materials().size(); ++i)
        if (materials()[i])
            queue.add(bent, static_cast<int>(i), *materials()[i], {});
}

void SkinnedMeshRenderer::findBones() {
    const std::vector<std::string>& names = mesh()->data().boneNames;
    // Names that match no node leave an empty handle. The list is then no longer empty, so posed()
    // does not search again.
    bones.resize(names.size());
    (node().parent() ? *node().parent() : node()).visit(Search::All, [&](Node& candidate) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!bones[i] && names[i] == candidate.name())
                bones[i] = candidate;
    });
}

} // namespace tess
