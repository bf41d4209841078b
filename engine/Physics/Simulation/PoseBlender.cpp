/*
 * Shows a local pose between two steps and tells outside writes from its own by comparing the
 * transform with the pose last shown. BeginStep puts back the true pose, and the first Show after
 * it takes whatever the transform then holds as the step's result.
 */
#include "engine/Physics/Simulation/PoseBlender.h"

namespace Engine {

namespace {

/// A position that was read in the world and written back differs by rounding alone.
constexpr float SmallestWrite = 2e-5f;
/// Farther than this in one step is a jump, which is not shown half-way.
constexpr float LongestBlend = 1.5f;

}

void PoseBlender::Pose::ApplyTo(Transform& transform) const {
    if (transform.LocalPosition() != position) transform.SetLocalPosition(position);
    if (transform.LocalRotation() != rotation) transform.SetLocalRotation(rotation);
}

void PoseBlender::Reset(const Transform& transform) {
    _shown = _before = _after = Pose::Of(transform);
}

void PoseBlender::BeginStep(Transform& transform) {
    CatchUp(transform);
    _after.ApplyTo(transform);
    _before = _after;
    _shown.reset();
}

void PoseBlender::Show(Transform& transform, float blend) {
    CatchUp(transform);
    _shown = _after;
    _shown->position = _before.position + (_after.position - _before.position) * blend;
    if (_before.rotation != _after.rotation) _shown->rotation = Math::Slerp(_before.rotation, _after.rotation, blend);
    _shown->ApplyTo(transform);
    // Reads back what the transform now holds, so that CatchUp does not take a rounded value for a
    // write.
    _shown = Pose::Of(transform);
}

void PoseBlender::CatchUp(const Transform& transform) {
    const Pose now = Pose::Of(transform);
    if (!_shown) {
        _after = now;
        // A move of 2 units in one step appears at once.
        if (glm::distance(_before.position, _after.position) > LongestBlend) _before = now;
        return;
    }
    // A write to x alone leaves y and z blending.
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(now.position[axis] - _shown->position[axis]) > SmallestWrite)
            _before.position[axis] = _after.position[axis] = now.position[axis];
    if (now.rotation != _shown->rotation) _before.rotation = _after.rotation = now.rotation;
}

}
