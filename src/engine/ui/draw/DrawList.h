#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Mesh.h"

#include <optional>
#include <span>
#include <vector>

namespace tess {

class Material;
class Texture;

/// How a shape is coloured: `color * clamp(texel * gain + bias)`. That one formula draws a sprite (gain 1) and cuts a
/// crisp edge out of a distance field (a high gain), which is why both share a batch.
struct Brush {
    Color color;
    int page = 0;
    float gain = 1;
    float bias = 0;
    bool grey = false;
    bool additive = false;
};

/// The triangles of one camera's UI in drawing order, cut into as few batches as that order allows. Shapes are clipped
/// as they are added, so a mask costs no draw call. Its buffers are reused from frame to frame.
class DrawList {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    /// What a batch is drawn with; by default, the atlas and the toolkit's own shader.
    struct Surface {
        std::shared_ptr<Texture> texture;
        Material* material = nullptr;
        bool operator==(const Surface&) const = default;
    };

    struct Batch {
        Surface surface;
        IndexRange indices;
    };

    void clear();

    /// These three hold for the shapes added after them. The clip is in the world's xy plane.
    void setTransform(const Mat4& localToWorld) { transform_ = localToWorld; }
    void setClip(const std::optional<Rect>& clip) { clip_ = clip; }
    void setSurface(Surface surface) { surface_ = std::move(surface); }
    const Mat4& transform() const { return transform_; }

    void addQuad(const Rect& area, const Rect& uv, const Brush& brush);
    /// The polygon must be convex.
    void addPolygon(std::span<const Corner> corners, const Brush& brush);

    const Mesh& mesh() const { return mesh_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    void addFan(std::span<const Vertex> fan);

    Mat4 transform_{1};
    std::optional<Rect> clip_;
    Surface surface_;
    Mesh mesh_;
    std::vector<Batch> batches_;
    std::vector<Vertex> polygon_;
    std::vector<Vertex> remainder_;
};

} // namespace tess
