#include "engine/render/MeshRenderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/StaticBatches.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/Time.h"

namespace tess {
namespace {

/// Below this share of half the screen's height, a mesh of radius 1 is drawn at its distant level.
constexpr float kSmallOnScreen = 0.12f;
/// Below this share, a mesh that moves may be drawn so too, when the frame is crowded.
constexpr float kModestOnScreen = 0.22f;
constexpr float kLongestPatience = 64;

bool canMerge(const Material* material) {
    return material && material->shader() && material->shader()->allowsMerging() && !material->state.needsSorting();
}

/// Size counts for little, since a large mesh has more triangles at either level than a small one.
float prominence(const BoundingSphere& sphere, const CameraView& view) {
    return view.sizeOnScreen({sphere.center, std::sqrt(std::sqrt(sphere.radius))});
}

} // namespace

TESS_COMPONENT(MeshRenderer);

void MeshRenderer::describe(Attributes& attributes) {
    Renderer::describe(attributes);
    attributes.shorthand<MeshRenderer>("mesh", [](MeshRenderer& self, auto path) { self.setMesh(Mesh::load(path)); });
    attributes.copied(&MeshRenderer::mesh_);
    attributes.add("detail", &MeshRenderer::detail);
    attributes.add("range", &MeshRenderer::range);
    attributes.add("culled", &MeshRenderer::culled);
}

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    placement_.toWorld = Mat4(0);
    leaveBatches();
}

Bounds MeshRenderer::bounds() const {
    return mesh_ ? mesh_->bounds().transformed(node().localToWorld()) : Bounds();
}

void MeshRenderer::collect(RenderQueue& queue) {
    if (!mesh_)
        return;
    notePlacement();
    // Also when it is out of sight, so that turning the camera never rewrites a batch.
    if (pieces_.empty() && Time::realSinceStart() >= restlessUntil_)
        joinBatches();
    if (culled && !queue.view().sees(sphere_))
        return;
    if (range > 0 && glm::distance(queue.view().eye, sphere_.center) > queue.view().focusDistance + range)
        return;

    const float size = prominence(sphere_, queue.view()) * detail;
    const bool near = size >= kSmallOnScreen;
    for (std::size_t i = 0; i < materials().size(); ++i) {
        if (i < pieces_.size() && pieces_[i]) {
            pieces_[i]->wanted = near ? BatchPiece::Detail::Near : BatchPiece::Detail::Distant;
        } else if (const Material* material = materials()[i].get()) {
            const Instance instance = Instance::at(placement_.toWorld, phase_);
            if (near && size < kModestOnScreen && &mesh_->distant() != mesh_.get())
                queue.addFlexible(*mesh_, static_cast<int>(i), *material, instance);
            else
                queue.add(near ? *mesh_ : mesh_->distant(), static_cast<int>(i), *material, instance);
        }
    }
}

void MeshRenderer::onEnable() {
    Renderer::onEnable();
    phase_ = renderSystem().newPhase();
}

void MeshRenderer::onDisable() {
    Renderer::onDisable();
    leaveBatches();
}

void MeshRenderer::onMaterialsChanged() {
    leaveBatches();
}

void MeshRenderer::notePlacement() {
    const Placement now{node().localToWorld(), mesh_->version(), node().layer()};
    if (now == placement_)
        return;
    // A newcomer counts as still until it is seen to move, so that even a scene's first frame is merged.
    if (placement_.meshVersion != 0) {
        leaveBatches();
        restlessUntil_ = Time::realSinceStart() + patience_;
    }
    placement_ = now;
    const Bounds& box = mesh_->bounds();
    const float scale =
        std::max({glm::length(now.toWorld[0]), glm::length(now.toWorld[1]), glm::length(now.toWorld[2])});
    sphere_ = {transformPoint(now.toWorld, box.center()), glm::length(box.size()) / 2 * scale};
}

void MeshRenderer::leaveBatches() {
    if (pieces_.empty())
        return;
    pieces_.clear();
    // Joining rewrites a batch, so what moves in fits and starts must wait longer each time.
    patience_ = std::min(patience_ * 2, kLongestPatience);
    restlessUntil_ = Time::realSinceStart() + patience_;
}

void MeshRenderer::joinBatches() {
    for (std::size_t i = 0; i < materials().size(); ++i) {
        if (!canMerge(materials()[i].get()))
            continue;
        pieces_.resize(materials().size());
        pieces_[i] = renderSystem().batches().add({mesh_, static_cast<int>(i), placement_.toWorld, phase_},
                                                  materials()[i], placement_.layer);
    }
}

} // namespace tess
