/*
 * Shortens the unlock animations by one common factor when a climb would take too long.
 */
#include "game/Systems/ChristmasSystem/ChristmasTree/AnimationTimingConfig.h"

namespace Ostrand::Christmas {

using namespace Engine;

void AnimationTimingConfig::Describe(TypeBuilder<AnimationTimingConfig>& type) {
    type.Field("startDelay", &AnimationTimingConfig::startDelay)
        .Field("maxTotalUnlockDuration", &AnimationTimingConfig::maxTotalUnlockDuration)
        .Field("ornamentUnlockDuration", &AnimationTimingConfig::ornamentUnlockDuration)
        .Field("segmentUnlockDuration", &AnimationTimingConfig::segmentUnlockDuration)
        .Field("cameraSegmentSnapDuration", &AnimationTimingConfig::cameraSegmentSnapDuration);
}

float AnimationTimingConfig::GetUnlockSpeedFactor(int milestoneUnlocks, int segmentUnlocks) const {
    const float total =
        ornamentUnlockDuration * float(milestoneUnlocks) + segmentUnlockDuration * float(segmentUnlocks);
    // With the default values, 16 ornaments and 5 segments take 4 + 2 = 6 seconds against a limit
    // of 3, so the factor is 0.5.
    return total > maxTotalUnlockDuration ? maxTotalUnlockDuration / total : 1;
}

AnimationTiming AnimationTimingConfig::GetFactoredDurations(int milestoneUnlocks, int segmentUnlocks) const {
    const float factor = GetUnlockSpeedFactor(milestoneUnlocks, segmentUnlocks);
    // The start delay keeps its full length, and neither it nor the camera glides count towards
    // the limit, so the whole animation can outlast it.
    return {startDelay, ornamentUnlockDuration * factor, segmentUnlockDuration * factor,
            cameraSegmentSnapDuration * factor};
}

}
