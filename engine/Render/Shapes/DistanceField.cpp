/*
 * Finds the skin of a volume by sampling its field alone: a point where a ray from the origin gets
 * out, and the field's slope around a point as its normal.
 */
#include "engine/Render/Shapes/DistanceField.h"

namespace Engine::Shapes {

Vec3 SkinTowards(Vec3 direction, const DistanceField& volume) {
    float inside = 0;
    float outside = 0.25f;
    while (volume(direction * outside) < 0) inside = std::exchange(outside, outside + 0.25f);
    // Nine halvings narrow the quarter-unit bracket to about 0.0005.
    for (int step = 0; step < 9; ++step) {
        const float middle = (inside + outside) / 2;
        (volume(direction * middle) < 0 ? inside : outside) = middle;
    }
    return direction * outside;
}

Vec3 SkinNormal(Vec3 position, const DistanceField& volume) {
    // Wide enough to smooth over what is finer than the triangles.
    constexpr float Step = 0.02f;
    Vec3 slope;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 offset = glm::mat3(Step)[axis];
        slope[axis] = volume(position + offset) - volume(position - offset);
    }
    return Math::Normalized(slope);
}

}
