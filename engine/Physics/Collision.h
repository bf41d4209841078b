#pragma once

#include "engine/Physics/Collider.h"

namespace Engine {

struct ContactPoint {
    Vec3 point;
    Vec3 normal; ///< Away from the other collider.
};

/// Two solid colliders have begun to touch, as one of them sees it.
struct Collision {
    Collider& own;
    Collider& other;
    std::vector<ContactPoint> contacts; ///< At least one.
};

}
