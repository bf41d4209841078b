#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Ostrand::Christmas {

/// The durations of one progress animation, in seconds.
struct AnimationTiming {
    float StartDelay = 0;
    float OrnamentUnlock = 0;
    float SegmentUnlock = 0;
    float CameraSegmentSnap = 0;
};

/// How long the tree takes to light ornaments and open segments; a long climb is sped up to fit the longest total.
struct AnimationTimingConfig {
    static void Describe(Engine::TypeBuilder<AnimationTimingConfig>& type);

    float startDelay = 0.4f;
    float maxTotalUnlockDuration = 3;
    float ornamentUnlockDuration = 0.25f;
    float segmentUnlockDuration = 0.4f;
    float cameraSegmentSnapDuration = 0.2f;

    /// 1, or less when the unlocks together would last longer than `maxTotalUnlockDuration`.
    float GetUnlockSpeedFactor(int milestoneUnlocks, int segmentUnlocks) const;
    AnimationTiming GetFactoredDurations(int milestoneUnlocks, int segmentUnlocks) const;
};

}
