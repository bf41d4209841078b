#pragma once

#include "engine/Core/Math/Math.h"

#include <functional>

namespace Engine::Shapes {

/// How far a point lies outside a volume; negative inside it.
using DistanceField = std::function<float(Vec3)>;

/// Where a ray from the origin leaves the volume. `direction` has a length of one.
Vec3 SkinTowards(Vec3 direction, const DistanceField& volume);
Vec3 SkinNormal(Vec3 position, const DistanceField& volume);

}
