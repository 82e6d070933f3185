/*
 * Merges still pieces into shared buffers and draws each batch with one call. add() files a piece
 * under its material, layer and square. Renderers then set `wanted` on their pieces before
 * collect() runs for a camera; it takes those wishes, rewrites what has gone stale and queues the
 * batch. Vertices are written before indices, because writeVertices() settles the offsets that
 * writeIndices() adds.
 */
#include "engine/render/StaticBatches.h"

#include "engine/render/PackedVertex.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <limits>

namespace tess {
namespace {

/// Larger squares save draw calls; smaller ones are quicker to write again when a piece joins.
constexpr float kSquareSide = 16;
/// Long enough for a player to turn round and back.
constexpr double kSecondsToKeepNear = 15;

/// Does to the vertices what Shaders/Common/Vertex.glsl does to those of an instance.
std::uint32_t appendInWorld(std::vector<PackedVertex>& vertices, const Mesh& mesh, const BatchPiece& piece) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const glm::mat3 axes(piece.toWorld);
    // The length of the y axis is the piece's vertical scale, so a piece made twice as tall sways
    // twice as far.
    const float height = glm::length(axes[1]);
    for (Vertex vertex : mesh.data().vertices) {
        vertex.position = axes * vertex.position + glm::vec3(piece.toWorld[3]);
        vertex.normal = glm::normalize(axes * vertex.normal);
        vertex.surface.z *= height;
        vertex.surface.w += piece.phase;
        vertices.emplace_back(vertex);
    }
    return first;
}

} // namespace

std::shared_ptr<BatchPiece> StaticBatches::add(BatchPiece piece, const std::shared_ptr<Material>& material, int layer) {
    // Rounds down, not towards zero: x = -3 falls in square -1 and x = 3 in square 0. Only the
    // origin of a piece counts, so its shape may reach over the edge.
    const glm::ivec2 square = glm::floor(glm::vec2(piece.toWorld[3].x, piece.toWorld[3].z) / kSquareSide);
    auto batch = std::ranges::find_if(batches_, [&](const Batch& known) {
        return known.material == material && known.layer == layer && known.square == square;
    });
    if (batch == batches_.end())
        batch = batches_.insert(batch, {material, layer, square});
    batch->verticesStale = true;
    return batch->members.emplace_back(Member{std::make_shared<BatchPiece>(std::move(piece))}).piece;
}

void StaticBatches::collect(RenderQueue& queue) {
    for (Batch& batch : batches_) {
        // A count of 1 means that only the batch still holds the piece. Its vertices stay in the
        // buffer until the next writeVertices(), so the offsets of the others remain valid and new
        // indices are enough.
        if (std::erase_if(batch.members, [](const Member& member) { return member.piece.use_count() == 1; }) > 0)
            batch.indicesStale = true;
        if (queue.view().shows(batch.layer))
            collect(batch, queue);
    }
    batches_.remove_if([](const Batch& batch) { return batch.members.empty(); });
}

void StaticBatches::collect(Batch& batch, RenderQueue& queue) {
    constexpr float kNothingSeen = std::numeric_limits<float>::infinity();
    float nearest = kNothingSeen;
    for (Member& member : batch.members) {
        // Taking the wish also resets it, so a piece that the next camera does not ask for is
        // hidden there.
        const Detail wanted = std::exchange(member.piece->wanted, Detail::Hidden);
        batch.indicesStale |= std::exchange(member.shown, wanted) != wanted;
        if (wanted != Detail::Hidden)
            nearest = std::min(nearest, glm::distance(queue.view().eye, glm::vec3(member.piece->toWorld[3])));
        if (wanted == Detail::Near)
            batch.nearUntil = Time::realSinceStart() + kSecondsToKeepNear;
    }
    // A piece wanted near has just pushed nearUntil ahead, so its near vertices are sure to be
    // held when the indices are written.
    const bool needsNear = Time::realSinceStart() < batch.nearUntil;
    // Gaining or losing the near level rewrites the buffer even if nothing is seen, which lets a
    // batch out of sight give up that memory. A newly joined piece alone can wait until something
    // in the batch is wanted.
    if (std::exchange(batch.holdsNear, needsNear) != needsNear || (batch.verticesStale && nearest != kNothingSeen))
        writeVertices(batch);
    if (nearest == kNothingSeen)
        return;
    if (batch.indicesStale)
        writeIndices(batch);
    queue.addMerged(batch.buffers, {0, batch.indexCount}, *batch.material, nearest);
}

void StaticBatches::writeVertices(Batch& batch) {
    // An upper bound, with both levels counted for every piece, so that the vector is allocated
    // once.
    std::size_t most = 0;
    for (const Member& member : batch.members)
        most += member.piece->mesh->data().vertices.size() + member.piece->mesh->distant().data().vertices.size();
    std::vector<PackedVertex> vertices;
    vertices.reserve(most);
    for (Member& member : batch.members) {
        const Mesh& mesh = *member.piece->mesh;
        // Both offsets point at the distant copy at first. A mesh that is its own distant level is
        // therefore stored once and serves for both.
        member.nearVertex = member.distantVertex = appendInWorld(vertices, mesh.distant(), *member.piece);
        if (batch.holdsNear && &mesh.distant() != &mesh)
            member.nearVertex = appendInWorld(vertices, mesh, *member.piece);
    }
    batch.buffers.setVertices(vertices);
    batch.verticesStale = false;
    // The offsets may have moved, so the old indices no longer fit.
    batch.indicesStale = true;
}

void StaticBatches::writeIndices(Batch& batch) {
    indices_.clear();
    for (const Member& member : batch.members) {
        if (member.shown == Detail::Hidden)
            continue;
        const bool near = member.shown == Detail::Near;
        const Mesh& mesh = near ? *member.piece->mesh : member.piece->mesh->distant();
        const std::uint32_t firstVertex = near ? member.nearVertex : member.distantVertex;
        const IndexRange range = mesh.subMesh(member.piece->subMesh);
        // All the mesh's vertices were copied, not just the sub-mesh's, so one shift is enough:
        // index 2 of a piece that starts at vertex 100 becomes 102.
        for (const std::uint32_t index : std::span(mesh.data().indices).subspan(range.first, range.count))
            indices_.push_back(firstVertex + index);
    }
    batch.buffers.setIndices(indices_);
    batch.indexCount = static_cast<std::uint32_t>(indices_.size());
    batch.indicesStale = false;
}

} // namespace tess
