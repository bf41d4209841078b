#pragma once

#include "engine/Physics/CollisionShape.h"
#include "engine/Scene/Component.h"

namespace Engine {

class RigidBody;

/// A shape that follows its entity. It is part of the nearest body on or above that entity; without one it is scenery,
/// which costs nothing while it stands still.
class Collider : public Component {
public:
    static void Describe(TypeBuilder<Collider>& type);

    /// In the entity's own space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value);
    /// A trigger stops nothing, and reports what overlaps it if either of the two is part of a body.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value) { isTrigger = value; }
    /// Two colliders rub with the geometric mean of their frictions, so one with none slides along everything.
    float Friction() const { return friction; }

    /// Empty for scenery, and while this collider is not running.
    Ref<RigidBody> Body() const { return _body; }
    Layer GetLayer() const { return GetEntity().GetLayer(); }
    // Both are in the world, and right also while the collider is switched off.
    virtual CollisionShape Shape() const = 0;
    Bounds GetBounds() const { return Shape().GetBounds(); }

    void OnFieldsChanged() override { Reshape(); }

protected:
    /// A shape at this collider's place in the world.
    CollisionShape Placed(Vec3 extents, float radius) const;
    Vec3 WorldScale() const { return glm::abs(GetTransform().Scale()); }
    /// To be called when `Shape` has changed.
    void Reshape();

private:
    friend class ColliderTree;
    friend class RigidBody;

    void OnEnable() override;
    void OnDisable() override;
    void OnEntityChanged() override { FindBody(); }
    void FindBody();
    void Join(Ref<RigidBody> body);

    Vec3 center{0};
    bool isTrigger = false;
    float friction = 0.5f;
    Ref<RigidBody> _body;
    uint64_t _serial = 0; ///< Its name in the `ColliderTree`; 0 until it first runs.
};

}
