#pragma once

#include "engine/Physics/Collider.h"

#include <map>

namespace Engine {

/// Two colliders' serials, the lower first.
using PairKey = std::pair<uint64_t, uint64_t>;

/// Two solid colliders that touch, or may within this step.
struct Contact {
    struct Point : SurfacePoint {
        float impulse = 0; ///< What it took to keep them apart. The next step starts from it, which keeps stacks still.
    };

    Ref<Collider> mover; ///< Part of a body that is not kinematic.
    Ref<Collider> obstacle;
    std::vector<Point> points; ///< On the obstacle.
    bool isTouching = false;
};

using ContactMap = std::map<PairKey, Contact>;

}
