#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Node.h"

#include <memory>

namespace tess {

class Mesh;

/// A shape that rays and spheres can hit while it is enabled, on the layer of its node.
class Collider : public Component {
public:
    static void describe(Attributes& attributes);

    /// A TriggerSensor reports a pair of colliders only when one of them is a trigger.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger) { isTrigger_ = trigger; }

    /// The upright box around it in the world.
    const Bounds& bounds() {
        if (boundsOfPose_ != node().poseVersion())
            measure();
        return bounds_;
    }

    /// The box around it in its node's space.
    virtual Bounds localBounds() const = 0;
    /// Null for a box.
    virtual std::shared_ptr<const Mesh> mesh() const { return nullptr; }
    virtual bool isConvex() const { return true; }

    void onEnable() override { relist(); }
    void onDisable() override { relist(); }
    void onLayerChanged() override { relist(); }
    void onAttributesChanged() override { shapeChanged(); }

protected:
    void shapeChanged() { boundsOfPose_ = 0; }
    /// The mesh that is drawn on this node, or null.
    std::shared_ptr<const Mesh> drawnMesh() const;

private:
    static constexpr int kUnlisted = -1;

    void measure();
    void relist();

    bool isTrigger_ = false;
    int listedLayer_ = kUnlisted;
    std::uint32_t boundsOfPose_ = 0;
    Bounds bounds_;
};

/// A box. Until it is given a size it is the box around the mesh drawn on its node, or else a unit cube.
class BoxCollider : public Collider {
public:
    static void describe(Attributes& attributes);

    Vec3 center() const { return localBounds().center(); }
    Vec3 size() const { return localBounds().size(); }
    void setCenter(Vec3 center) { setBox(center, size()); }
    void setSize(Vec3 size) { setBox(center(), size); }

    Bounds localBounds() const override;

private:
    void setBox(Vec3 center, Vec3 size);

    Bounds box_;
};

/// The triangles of a mesh, or their convex hull. Until it is given a mesh it takes the one drawn on its node.
class MeshCollider : public Collider {
public:
    static void describe(Attributes& attributes);

    std::shared_ptr<const Mesh> mesh() const override { return mesh_ ? mesh_ : drawnMesh(); }
    /// Set it again after editing the mesh.
    void setMesh(std::shared_ptr<const Mesh> mesh);

    bool isConvex() const override { return convex_; }
    void setConvex(bool convex) { convex_ = convex; }

    Bounds localBounds() const override;

private:
    std::shared_ptr<const Mesh> mesh_;
    bool convex_ = false;
};

} // namespace tess
