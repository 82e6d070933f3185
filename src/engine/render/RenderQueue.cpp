/*
 * Gathers what a camera draws and turns it into few draw calls. The public add functions end in
 * the private add(), which files an item under its kind and stores its instance. draw() first
 * picks the levels of the flexible meshes, then sorts, hands over all instances at once and
 * submits each run of equal kinds. One draw() belongs to one begin(): the flexible entries are
 * dropped only there, so a second draw() would add them again.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

namespace tess {
namespace {

/// What a software rasteriser draws in good time, less some room for the UI.
constexpr std::size_t kTriangleBudget = 190'000;

} // namespace

void RenderQueue::begin(const CameraView& view) {
    view_ = view;
    triangles_ = 0;
    flexible_.clear();
    kinds_.clear();
    nearestOfKind_.clear();
    items_.clear();
    instances_.clear();
}

void RenderQueue::add(const Mesh& mesh, int subMesh, const Material& material, const Instance& instance) {
    const IndexRange range = mesh.subMesh(subMesh);
    if (range.count > 0)
        add({&mesh.buffers(), range, &material, false}, instance, distanceTo(instance));
}

void RenderQueue::addFlexible(const Mesh& mesh, int subMesh, const Material& material, const Instance& instance) {
    // A distance that is not a number would break the ordering that the sort in settleFlexible()
    // relies on.
    if (const float distance = distanceTo(instance); std::isfinite(distance))
        flexible_.push_back({&mesh, subMesh, &material, instance, distance});
}

void RenderQueue::addMerged(MeshBuffers& buffers, IndexRange range, const Material& material, float distance) {
    add({&buffers, range, &material, true}, {}, distance);
}

void RenderQueue::add(const Kind& kind, const Instance& instance, float distance) {
    if (!std::isfinite(distance))
        return;
    // A kind's number is its place in order of first use, so it does not depend on addresses.
    const auto number = static_cast<std::size_t>(std::ranges::find(kinds_, kind) - kinds_.begin());
    if (number == kinds_.size()) {
        kinds_.push_back(kind);
        nearestOfKind_.push_back(distance);
    }
    nearestOfKind_[number] = std::min(nearestOfKind_[number], distance);
    // Reads the size before the push below, which makes it the index of this instance.
    items_.push_back({kind.material->state.queue, distance, number, instances_.size()});
    instances_.push_back(instance);
    triangles_ += kind.range.count / 3;
}

float RenderQueue::distanceTo(const Instance& instance) const {
    return glm::distance(view_.eye, glm::vec3(instance.rows[0].w, instance.rows[1].w, instance.rows[2].w));
}

void RenderQueue::settleFlexible() {
    // Starts as if all flexible meshes kept their near level, then goes from the farthest inwards
    // and takes distant levels until the plan fits. At 200,000 planned, swapping 12,000 triangles
    // for 1,000 leaves 189,000, and the nearer ones stay as they are.
    std::size_t planned = triangles_;
    for (const Flexible& entry : flexible_)
        planned += entry.mesh->subMesh(entry.subMesh).count / 3;
    std::ranges::sort(flexible_, std::greater(), &Flexible::distance);
    for (const Flexible& entry : flexible_) {
        const Mesh& level = planned > kTriangleBudget ? entry.mesh->distant() : *entry.mesh;
        // The plan already contains the near count, so the subtraction cannot pass below zero.
        planned = planned - entry.mesh->subMesh(entry.subMesh).count / 3 + level.subMesh(entry.subMesh).count / 3;
        add(level, entry.subMesh, *entry.material, entry.instance);
    }
}

void RenderQueue::sort() {
    // Solid copies of a kind all take the distance of the nearest, so they end up side by side:
    // copies at 3 and 9 both sort as 3. See-through items keep their own, negated to put the
    // farthest first, and share a call only where neighbours match.
    for (Item& item : items_)
        item.distance = kinds_[item.kind].material->state.needsSorting() ? -item.distance : nearestOfKind_[item.kind];
    std::ranges::sort(items_, {}, &Item::order);
    // Runs parallel to items_, so the bounds of a run in draw() also select its instances.
    sortedInstances_.clear();
    for (const Item& item : items_)
        sortedInstances_.push_back(instances_[item.instance]);
}

void RenderQueue::draw(Graphics& graphics) {
    settleFlexible();
    if (items_.empty())
        return;
    sort();
    graphics.setInstances(sortedInstances_);
    const Kind* inUse = nullptr;
    for (std::size_t first = 0, end = 0; first < items_.size(); first = end) {
        while (end < items_.size() && items_[end].kind == items_[first].kind)
            ++end;
        const Kind& kind = kinds_[items_[first].kind];
        // Kinds that differ only in mesh or range need no new set-up.
        const bool ready = inUse && inUse->material == kind.material && inUse->merged == kind.merged;
        if (!ready && !graphics.use(*kind.material, 0, kind.merged))
            continue;
        inUse = &kind;
        graphics.submit(*kind.buffers, kind.range, {first, end - first});
    }
}

} // namespace tess
