#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// Where an entity is. Every entity has exactly one. Local values are relative to the parent; the others to the world.
class Transform final : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    Vec3 LocalPosition() const { return position; }
    Quat LocalRotation() const { return rotation; }
    Vec3 LocalEuler() const { return Math::ToEuler(rotation); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Math::FromEuler(degrees)); }
    void SetLocalScale(Vec3 value);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return Math::ToEuler(Rotation()); }
    /// The product of the scales down to here, which is exact unless a stretched parent has a turned child.
    Vec3 Scale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEuler(Vec3 degrees) { SetRotation(Math::FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(rotation * Math::FromEuler(degrees))); }
    void LookAt(Vec3 point);

    const Mat4& WorldMatrix() const;
    Vec3 PointToWorld(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    /// Under a scale of zero, every point is the origin.
    Vec3 PointToLocal(Vec3 world) const;
    /// Changes whenever the place in the world may have: for those who keep something derived from it.
    uint32_t Version() const;
    /// For those with too many transforms to ask each for its version: raised when the place in the world changes for
    /// the first time since it was read. The change is still under way, so a listener only takes note.
    Event<> OnMoved;

    void OnFieldsChanged() override { Invalidate(); }

private:
    friend class Entity;

    const Transform* ParentTransform() const;
    void Invalidate();

    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    mutable Mat4 _worldMatrix;
    mutable uint32_t _version = 0;
    mutable bool _isStale = true; ///< If so, every transform below it is too.
};

}
