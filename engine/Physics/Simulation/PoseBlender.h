#pragma once

#include "engine/Scene/Transform.h"

namespace Engine {

/// Shows a transform between its last two physics steps, and puts it back for the next one. What anybody else writes
/// meanwhile is the truth, axis by axis. It works in the parent's space, so a moving parent is no write.
class PoseBlender {
public:
    /// Forgets the motion so far.
    void Reset(const Transform& transform);
    void BeginStep(Transform& transform);
    /// `blend` goes from 0, before the last step, to 1, after it.
    void Show(Transform& transform, float blend);

private:
    struct Pose {
        Vec3 position;
        Quat rotation{1, 0, 0, 0};

        static Pose Of(const Transform& transform) { return {transform.LocalPosition(), transform.LocalRotation()}; }
        void ApplyTo(Transform& transform) const;
    };

    void CatchUp(const Transform& transform);

    Pose _before;
    Pose _after;
    std::optional<Pose> _shown; ///< Empty from the start of a step until it is shown.
};

}
