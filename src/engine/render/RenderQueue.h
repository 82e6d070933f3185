#pragma once

#include "engine/render/Graphics.h"

#include <tuple>

namespace tess {

/// What one camera draws in one frame. Renderers add to it in any order; it draws queue by queue, solid things front
/// to back and see-through things back to front, with one call for the copies of a mesh that share a material. What is
/// added must live until draw(). It keeps its memory from frame to frame.
class RenderQueue {
public:
    /// Starts afresh.
    void begin(const CameraView& view);
    const CameraView& view() const { return view_; }

    void add(const Mesh& mesh, int subMesh, const Material& material, const Instance& instance);
    /// Adds a mesh whose distant level would do. It keeps its near level if the frame has triangles to spare, which go
    /// to the nearest first.
    void addFlexible(const Mesh& mesh, int subMesh, const Material& material, const Instance& instance);
    /// Adds vertices that are already in the world.
    void addMerged(MeshBuffers& buffers, IndexRange range, const Material& material, float distance);

    void draw(Graphics& graphics);

private:
    /// What the instances of one draw call have in common.
    struct Kind {
        MeshBuffers* buffers;
        IndexRange range;
        const Material* material;
        bool merged;

        bool operator==(const Kind&) const = default;
    };

    /// Nothing in the order is an address, so that every run draws in the same order.
    struct Item {
        int queue;
        float distance;
        std::size_t kind;
        std::size_t instance;

        auto order() const { return std::tuple(queue, distance, kind, instance); }
    };

    struct Flexible {
        const Mesh* mesh;
        int subMesh;
        const Material* material;
        Instance instance;
        float distance;
    };

    void add(const Kind& kind, const Instance& instance, float distance);
    float distanceTo(const Instance& instance) const;
    void settleFlexible();
    void sort();

    CameraView view_;
    std::size_t triangles_ = 0;
    std::vector<Flexible> flexible_;
    std::vector<Kind> kinds_;
    std::vector<float> nearestOfKind_;
    std::vector<Item> items_;
    std::vector<Instance> instances_;
    std::vector<Instance> sortedInstances_;
};

} // namespace tess
