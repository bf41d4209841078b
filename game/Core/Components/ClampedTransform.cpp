/*
 * Clamps the target's local position to a box, once on creation and, if asked, late in every
 * frame.
 */
#include "game/Core/Components/ClampedTransform.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(ClampedTransform, Component);

void ClampedTransform::Describe(TypeBuilder<ClampedTransform>& type) {
    type.Field("target", &ClampedTransform::target)
        .Field("center", &ClampedTransform::center)
        .Field("extents", &ClampedTransform::extents)
        .Field("clampInUpdate", &ClampedTransform::clampInUpdate);
}

// Works per axis: with center 0 and extents 2, a coordinate of 3 becomes 2, while 1 stays.
Vec3 ClampedTransform::Clamp(Vec3 position) const {
    return Bounds{center - extents, center + extents}.ClosestPoint(position);
}

void ClampedTransform::OnCreate() {
    // Writing the position back to itself is what clamps it.
    if (target) SetLocalPosition(LocalPosition());
}

void ClampedTransform::OnLateFrame() {
    if (clampInUpdate && target) SetLocalPosition(LocalPosition());
}

}
