#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

/// Stays round on a stretched entity, whose largest scale it takes.
class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float value);
    CollisionShape Shape() const override;

private:
    float radius = 0.5f;
};

}
