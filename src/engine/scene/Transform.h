#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace tess {

/// A pose relative to a parent's: the spatial half of a Node. World poses are worked out when they are asked for, so
/// a change is seen at once and a pose that nobody touches costs nothing.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localEulerAngles() const { return toEuler(localRotation_); }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    Vec3 position() const { return {localToWorld()[3]}; }
    Quat rotation() const;
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// The scale in the world; exact unless a rotation lies below an uneven scale.
    Vec3 lossyScale() const;
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    /// Turns by Euler angles about its own axes.
    void rotate(Vec3 degrees) { setLocalRotation(localRotation_ * fromEuler(degrees)); }
    /// Orbits a point about an axis of the world, turning with it.
    void rotateAround(Vec3 point, Vec3 axis, float degrees);
    /// Points z at a point of the world, unless it is there.
    void lookAt(Vec3 point, Vec3 up = kUp);

    const Mat4& localToWorld() const {
        if (stale_)
            refresh();
        return localToWorld_;
    }
    Vec3 transformPoint(Vec3 local) const { return tess::transformPoint(localToWorld(), local); }
    /// Along an axis that is scaled to nothing, the answer is 0.
    Vec3 inverseTransformPoint(Vec3 world) const;

    /// A number that changes when the world pose may have: what is derived from the pose holds while it stays the same.
    std::uint32_t poseVersion() const {
        localToWorld();
        return poseVersion_;
    }

protected:
    Transform() = default;
    virtual ~Transform() = default;

    void setParentPose(const Transform* parent, bool keepWorldPose);
    void invalidatePose();

private:
    virtual void invalidateChildPoses() = 0;
    void refresh() const;

    const Transform* parentPose_ = nullptr;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Mat4 localToWorld_;
    mutable std::uint32_t poseVersion_ = 0;
    /// When a pose is stale, so is every pose below it.
    mutable bool stale_ = true;
};

} // namespace tess
