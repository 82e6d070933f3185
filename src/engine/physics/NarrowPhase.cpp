/*
 * Finds the exact hit of a ray or a swept sphere on one collider, and whether two colliders
 * overlap. castAgainst() picks the route: boxes are solved directly in their own space, with their
 * edges left to Bullet, convex meshes go through Hull, and other meshes through a triangle tree.
 * MeshShapeCache keeps the costly hulls and trees, which the shapes built for a single query
 * borrow. A cast that starts in contact with a box or hull reports no hit on it.
 */
#include "engine/physics/NarrowPhase.h"

#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/World.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <map>

namespace tess {
namespace {

// How far before and behind a collider's bounds a cast begins and ends. Short casts are the precise ones.
constexpr float kRunUp = 0.05F;

btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform placedAt(Vec3 position, Quat rotation = {}) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, toBullet(position));
}

/// What Bullet needs of one mesh, unscaled. Each of the two forms is made when it is first needed.
class MeshShapes {
public:
    explicit MeshShapes(std::shared_ptr<const Mesh> mesh) : mesh_(std::move(mesh)), version_(mesh_->version()) {}

    // A use count of 1 means that only this cache still holds the mesh. Holding it also keeps its
    // address, the key of the map, from passing to another mesh.
    bool isOutdated() const { return mesh_.use_count() == 1 || mesh_->version() != version_; }

    btAlignedObjectArray<btVector3>& hull() {
        if (hull_.vertices.size() == 0) {
            const std::vector<Vertex>& vertices = mesh_->data().vertices;
            hull_.compute(&vertices.front().position.x, sizeof(Vertex), static_cast<int>(vertices.size()), 0, 0);
        }
        return hull_.vertices;
    }

    btBvhTriangleMeshShape& triangles() {
        if (!tree_) {
            const MeshData& data = mesh_->data();
            // The view points into the mesh's own arrays and the tree points to triangles_, so
            // neither may move while the tree lives. std::map keeps its entries in place, and a
            // new mesh version gets a new MeshShapes.
            btIndexedMesh view;
            view.m_numTriangles = static_cast<int>(data.indices.size() / 3);
            view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data.indices.data());
            view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
            view.m_numVertices = static_cast<int>(data.vertices.size());
            view.m_vertexBase = reinterpret_cast<const unsigned char*>(&data.vertices.front().position);
            view.m_vertexStride = sizeof(Vertex);
            triangles_.addIndexedMesh(view);
            tree_ = std::make_unique<btBvhTriangleMeshShape>(&triangles_, true);
        }
        return *tree_;
    }

private:
    std::shared_ptr<const Mesh> mesh_;
    unsigned version_;
    btConvexHullComputer hull_;
    btTriangleIndexVertexArray triangles_;
    std::unique_ptr<btBvhTriangleMeshShape> tree_;
};

/// Colliders of one mesh share its shapes.
class MeshShapeCache {
public:
    MeshShapes& of(const std::shared_ptr<const Mesh>& mesh) {
        if (const auto found = shapes_.find(mesh.get()); found != shapes_.end() && !found->second.isOutdated())
            return found->second;
        // Stale entries are cleared only on a miss. That includes an old version of this mesh,
        // which would otherwise block try_emplace.
        std::erase_if(shapes_, [](const auto& entry) { return entry.second.isOutdated(); });
        return shapes_.try_emplace(mesh.get(), mesh).first->second;
    }

private:
    std::map<const Mesh*, MeshShapes> shapes_;
};

/// A collider as a convex shape where it stands now. Cheap to make: it borrows the corners of a hull.
struct Hull {
    explicit Hull(const Collider& collider) : pose(placedAt(collider.node().position(), collider.node().rotation())) {
        if (const std::shared_ptr<const Mesh> mesh = collider.mesh()) {
            btAlignedObjectArray<btVector3>& points = world().service<MeshShapeCache>().of(mesh).hull();
            shape.setPoints(&points[0], points.size(), false, toBullet(collider.node().lossyScale()));
        } else {
            const Bounds box = collider.localBounds();
            // The bits of i choose the corner: 5 is binary 101, so max x, min y and max z. The
            // shape keeps a pointer to the corners, so a Hull must stay where it was made.
            for (int i = 0; i < 8; ++i)
                corners[i] = toBullet(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)));
            shape.setPoints(corners, 8, false, toBullet(collider.node().lossyScale()));
        }
        // Bullet pads convex shapes by default, which would put hits in front of the real surface.
        shape.setMargin(0);
    }

    /// The nearest points of this and another shape, unless the two overlap. Margins do not count.
    bool distanceTo(const btConvexShape& other, const btTransform& otherPose, btGjkEpaSolver2::sResults& result) const {
        return btGjkEpaSolver2::Distance(&shape, pose, &other, otherPose, btVector3(1, 0, 0), result);
    }

    btTransform pose;
    btVector3 corners[8];
    btConvexPointCloudShape shape;
};

std::optional<RaycastHit> castAgainstShape(const btCollisionShape& shape, const btTransform& pose, const Sweep& sweep,
                                           const Passage& passage) {
    // A passage from 3 to 4 on a cast of length 10 is tested from 2.95 to 4.05, and a hit halfway
    // along that piece is at 3.5.
    const float begin = std::max(passage.enter - kRunUp, 0.0F);
    const float end = std::min(passage.leave + kRunUp, sweep.length);
    const btTransform from = placedAt(sweep.ray.at(begin));
    const btTransform to = placedAt(sweep.ray.at(end));
    btCollisionObject object;
    object.setWorldTransform(pose);

    const auto hitOf = [&](const auto& result) -> std::optional<RaycastHit> {
        const float distance = glm::mix(begin, end, result.m_closestHitFraction);
        if (!result.hasHit() || distance == 0)
            return std::nullopt;
        return RaycastHit{.point = fromBullet(result.m_hitPointWorld),
                          .normal = normalized(fromBullet(result.m_hitNormalWorld)),
                          .distance = distance};
    };
    if (sweep.radius == 0) {
        btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
        result.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
        btCollisionWorld::rayTestSingle(from, to, &object, &shape, pose, result);
        return hitOf(result);
    }
    const btSphereShape sphere(sweep.radius);
    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, from, to, &object, &shape, pose, result, 0);
    return hitOf(result);
}

std::optional<RaycastHit> castAgainstHull(const Collider& collider, const Sweep& sweep, const Passage& passage) {
    const Hull hull(collider);
    // Only a start inside the bounds can touch the hull already. The sphere goes in as a point,
    // and its radius is compared with the gap.
    if (passage.enter < 0) {
        btGjkEpaSolver2::sResults gap;
        if (!hull.distanceTo(btSphereShape(0), placedAt(sweep.ray.origin), gap) || gap.distance <= sweep.radius)
            return std::nullopt;
    }
    return castAgainstShape(hull.shape, hull.pose, sweep, passage);
}

/// Nearly every cast at a box meets the flat of a face, which needs no search. Only the edges are left to Bullet.
std::optional<RaycastHit> castAgainstBox(const Collider& collider, const Sweep& sweep, const Passage& passage) {
    const Node& node = collider.node();
    const Quat rotation = node.rotation();
    const Vec3 scale = node.lossyScale();
    const Bounds unscaled = collider.localBounds();
    // The scale goes into the box and not the ray, so that a sphere stays round and distances stay
    // those of the world. A scale of -2 moves a centre from 1 to -2 but must leave the size
    // positive, or the box would be inverted.
    const Bounds box = Bounds::around(unscaled.center() * scale, unscaled.size() * glm::abs(scale));
    const Ray ray{glm::conjugate(rotation) * (sweep.ray.origin - node.position()),
                  glm::conjugate(rotation) * sweep.ray.direction};

    const std::optional<Passage> inside = Sweep{ray, sweep.radius, sweep.length}.through(box);
    if (!inside)
        return std::nullopt;
    const Vec3 center = ray.at(std::max(inside->enter, 0.0F));
    const Vec3 nearest = glm::clamp(center, box.min, box.max);
    // With radius 1 and its centre 1 beyond two faces, the sphere is still 1.41 from the edge, so
    // this is no contact yet. The 0.1 percent allows for rounding at a face. The hull test works
    // in the world and so gets `passage`, not `inside`.
    if (sweep.radius > 0 && glm::distance(center, nearest) > sweep.radius * 1.001F)
        return castAgainstHull(collider, sweep, passage);
    // This has to follow the edge test, because a sphere that starts in such a corner touches
    // nothing yet and may still hit.
    if (inside->enter <= 0)
        return std::nullopt;

    Vec3 normal;
    normal[inside->axis] = -glm::sign(ray.direction[inside->axis]);
    return RaycastHit{
        .point = node.position() + rotation * nearest, .normal = rotation * normal, .distance = inside->enter};
}

} // namespace

std::optional<RaycastHit> castAgainst(Collider& collider, const Sweep& sweep, const Passage& passage) {
    const std::shared_ptr<const Mesh> mesh = collider.mesh();
    if (!mesh)
        return castAgainstBox(collider, sweep, passage);
    if (collider.isConvex())
        return castAgainstHull(collider, sweep, passage);

    const Node& node = collider.node();
    // The scaled shape wraps the shared tree, so colliders of different scale use the same one.
    const btScaledBvhTriangleMeshShape shape(&world().service<MeshShapeCache>().of(mesh).triangles(),
                                             toBullet(node.lossyScale()));
    return castAgainstShape(shape, placedAt(node.position(), node.rotation()), sweep, passage);
}

bool hullsOverlap(Collider& a, Collider& b) {
    const Hull first(a);
    const Hull second(b);
    btGjkEpaSolver2::sResults gap;
    // The distance search also returns false when it fails, so the status must confirm a real
    // overlap. isConvex() is not asked: a concave mesh counts as its filled hull.
    return !first.distanceTo(second.shape, second.pose, gap) && gap.status == btGjkEpaSolver2::sResults::Penetrating;
}

} // namespace tess
