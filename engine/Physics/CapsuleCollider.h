#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

/// Stands along its entity's up axis.
class CapsuleCollider final : public Collider {
public:
    static void Describe(TypeBuilder<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);
    /// From tip to tip. A capsule that is no higher than it is wide is a sphere.
    float Height() const { return height; }
    void SetHeight(float value);
    CollisionShape Shape() const override;

private:
    float radius = 0.5f;
    float height = 2;
};

}
