#pragma once

#include "engine/render/RenderQueue.h"

#include <list>

namespace tess {

/// One sub-mesh of one renderer. It leaves its batch when the renderer lets go of it.
struct BatchPiece {
    enum class Detail { Hidden, Near, Distant };

    std::shared_ptr<const Mesh> mesh;
    int subMesh = 0;
    glm::mat4 toWorld{1};
    float phase = 0;
    /// Set by the renderer for each camera that sees it.
    Detail wanted = Detail::Hidden;
};

/// Draws what stands still in few calls. Pieces that share a material, a layer and a square of ground are moved into
/// the world once, and kept in one vertex buffer. They are still culled and given their level of detail one by one:
/// that only rewrites the indices, and only when the choice has changed. The near level is most of the memory, so a
/// batch holds it only while a camera has lately come close.
class StaticBatches {
public:
    std::shared_ptr<BatchPiece> add(BatchPiece piece, const std::shared_ptr<Material>& material, int layer);

    /// Adds the wanted pieces to a queue, and hides all again for the next camera.
    void collect(RenderQueue& queue);

private:
    using Detail = BatchPiece::Detail;

    struct Member {
        std::shared_ptr<BatchPiece> piece;
        Detail shown = Detail::Hidden;
        std::uint32_t nearVertex = 0;
        std::uint32_t distantVertex = 0;
    };

    struct Batch {
        std::shared_ptr<Material> material;
        int layer;
        glm::ivec2 square;
        std::vector<Member> members;
        MeshBuffers buffers;
        std::uint32_t indexCount = 0;
        double nearUntil = 0;
        bool holdsNear = false;
        bool verticesStale = true;
        bool indicesStale = true;
    };

    void collect(Batch& batch, RenderQueue& queue);
    void writeVertices(Batch& batch);
    void writeIndices(Batch& batch);

    std::list<Batch> batches_;
    std::vector<std::uint32_t> indices_;
};

} // namespace tess
