#pragma once

#include "engine/Physics/Simulation/ColliderTree.h"

namespace Engine {

/// The normal at a point of a collider, once the faces that other scenery on `layers` covers are left out: a wall of
/// boxes then has no edges to catch on. Nothing when the point faces mostly into a neighbour, which answers for it.
std::optional<Vec3> NormalWithoutSeams(ColliderTree& colliders, const PlacedCollider& placed, const SurfacePoint& at,
                                       LayerMask layers);

}
