#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

/// Boxes of scenery that stand flush against each other act as one surface, without seams.
class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value);
    CollisionShape Shape() const override;

private:
    Vec3 size{1};
};

}
