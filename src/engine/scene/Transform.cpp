/*
 * Keeps a local pose and works out the world pose from it on demand. The local setters store a
 * value and mark this pose and those below it stale; the next read of localToWorld() rebuilds the
 * matrix, parent first. World setters convert their argument into the parent's space and then go
 * through the local setters.
 */
#include "engine/scene/Transform.h"

namespace tess {
namespace {

Vec3 divideOrZero(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

} // namespace

void Transform::setLocalPosition(Vec3 position) {
    if (position == localPosition_)
        return;
    localPosition_ = position;
    invalidatePose();
}

void Transform::setLocalRotation(Quat rotation) {
    if (rotation == localRotation_)
        return;
    localRotation_ = glm::normalize(rotation);
    invalidatePose();
}

void Transform::setLocalScale(Vec3 scale) {
    if (scale == localScale_)
        return;
    localScale_ = scale;
    invalidatePose();
}

Quat Transform::rotation() const {
    return parentPose_ ? parentPose_->rotation() * localRotation_ : localRotation_;
}

Vec3 Transform::lossyScale() const {
    return parentPose_ ? parentPose_->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(Vec3 position) {
    setLocalPosition(parentPose_ ? parentPose_->inverseTransformPoint(position) : position);
}

void Transform::setRotation(Quat rotation) {
    // The conjugate undoes the parent's rotation because unit quaternions are stored:
    // setLocalRotation() normalizes what it is given.
    setLocalRotation(parentPose_ ? glm::conjugate(parentPose_->rotation()) * rotation : rotation);
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = angleAxis(degrees, axis);
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::lookAt(Vec3 point, Vec3 up) {
    if (!nearlyEqual(point, position()))
        setRotation(lookRotation(point - position(), up));
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parentPose_ ? parentPose_->inverseTransformPoint(world) : world;
    // Undoes refresh() in reverse order: position, rotation, scale. At position x = 10 with scale
    // 2 and no turn, world x = 14 gives (14 - 10) / 2 = 2.
    return divideOrZero(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::setParentPose(const Transform* parent, bool keepWorldPose) {
    if (keepWorldPose) {
        // The world pose has to be read while the old parent is still set; the setters below then
        // convert it for the new one.
        const Vec3 worldPosition = position();
        const Quat worldRotation = rotation();
        const Vec3 worldScale = lossyScale();
        parentPose_ = parent;
        setPosition(worldPosition);
        setRotation(worldRotation);
        setLocalScale(parent ? divideOrZero(worldScale, parent->lossyScale()) : worldScale);
    }
    parentPose_ = parent;
    // Needed even after the setters above: they return early when the local value comes out
    // unchanged, yet the world pose may differ under the new parent.
    invalidatePose();
}

void Transform::invalidatePose() {
    // Stopping here is right only while everything below a stale pose is stale too. refresh()
    // keeps that true by refreshing the parent before it clears its own flag.
    if (stale_)
        return;
    stale_ = true;
    invalidateChildPoses();
}

void Transform::refresh() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    const Mat4 local(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0),
                     Vec4(axes[2] * localScale_.z, 0), Vec4(localPosition_, 1));
    localToWorld_ = parentPose_ ? parentPose_->localToWorld() * local : local;
    stale_ = false;
    // Counts rebuilds, not changes: three setters between two reads raise it by one.
    ++poseVersion_;
}

} // namespace tess
