/*
 * Keeps a position, rotation and scale relative to the parent, and derives world values from them
 * on demand. Setters mark the cached matrix of this transform and those below as stale, and
 * `WorldMatrix` rebuilds it at the next read.
 */
#include "engine/Scene/Transform.h"

namespace Engine {

ENGINE_TYPE(Transform, Component);

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("position", &Transform::position)
        .Field("rotation", &Transform::rotation)
        .Field("scale", &Transform::scale);
}

void Transform::SetLocalPosition(Vec3 value) {
    if (std::exchange(position, value) != value) Invalidate();
}

void Transform::SetLocalRotation(Quat value) {
    if (std::exchange(rotation, value) != value) Invalidate();
}

void Transform::SetLocalScale(Vec3 value) {
    if (std::exchange(scale, value) != value) Invalidate();
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentTransform();
    return parent ? parent->Rotation() * rotation : rotation;
}

Vec3 Transform::Scale() const {
    // Multiplies axis by axis and leaves rotation out of account.
    const Transform* parent = ParentTransform();
    return parent ? parent->Scale() * scale : scale;
}

void Transform::SetPosition(Vec3 value) {
    const Transform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->PointToLocal(value) : value);
}

void Transform::SetRotation(Quat value) {
    const Transform* parent = ParentTransform();
    // The conjugate of a unit quaternion is its inverse, so this solves parent * local = value;
    // normalizing keeps rounding errors from building up.
    SetLocalRotation(parent ? glm::normalize(glm::conjugate(parent->Rotation()) * value) : value);
}

void Transform::LookAt(Vec3 point) {
    // At the point itself there is no direction to look in, so the rotation stays.
    if (point != Position()) SetRotation(Math::LookRotation(point - Position()));
}

const Mat4& Transform::WorldMatrix() const {
    if (!_isStale) return _worldMatrix;

    Mat4 local = glm::mat4_cast(rotation);
    // Scaling the columns of the rotation applies scale first, then rotation, then the position in
    // the last column.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
    local[3] = Vec4(position, 1);
    const Transform* parent = ParentTransform();
    _worldMatrix = parent ? parent->WorldMatrix() * local : local;
    _isStale = false;
    ++_version;
    return _worldMatrix;
}

Vec3 Transform::PointToLocal(Vec3 world) const {
    const Transform* parent = ParentTransform();
    Vec3 local = glm::conjugate(rotation) * ((parent ? parent->PointToLocal(world) : world) - position);
    // With position 1, scale 2 and no rotation, world 5 becomes (5 - 1) / 2 = 2. An axis of scale
    // 0 gives 0 instead of a division by zero.
    for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] != 0 ? local[axis] / scale[axis] : 0;
    return local;
}

uint32_t Transform::Version() const {
    // Brings the matrix up to date first, so that a pending move is counted; several moves between
    // two reads count as one.
    WorldMatrix();
    return _version;
}

const Transform* Transform::ParentTransform() const {
    const Entity* parent = GetEntity()._parent;
    return parent ? parent->_transform : nullptr;
}

void Transform::Invalidate() {
    // Can stop here because a stale transform has stale ones below it: rebuilding a child's matrix
    // rebuilds its parent's too. `OnMoved` is therefore raised once until the matrix is read
    // again.
    if (std::exchange(_isStale, true)) return;
    OnMoved();
    for (const auto& child : GetEntity()._children) child->_transform->Invalidate();
}

}
