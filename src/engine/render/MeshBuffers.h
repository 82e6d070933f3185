#pragma once

#include "engine/render/GlObject.h"
#include "engine/render/Vertex.h"

#include <cstdint>
#include <span>

namespace tess {

struct PackedVertex;

/// A run of a mesh's indices, three to a triangle.
struct IndexRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;

    bool operator==(const IndexRange&) const = default;
};

/// Vertices and indices on the graphics card. Every operation needs a context.
class MeshBuffers {
public:
    void setVertices(std::span<const Vertex> vertices);
    void setVertices(std::span<const PackedVertex> vertices);
    void setIndices(std::span<const std::uint32_t> indices);
    bool exists() const { return layout_.exists(); }
    void bind();

    /// Points the bound mesh at the bound array buffer, which holds instances, from one of them on.
    static void useInstancesFrom(std::size_t first);

private:
    GlObject layout_{GlObject::Kind::VertexArray};
    GlObject vertices_{GlObject::Kind::Buffer};
    GlObject indices_{GlObject::Kind::Buffer};
};

} // namespace tess
