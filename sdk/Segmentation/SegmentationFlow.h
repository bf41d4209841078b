#pragma once

#include "engine/Core/Async/Task.h"
#include "sdk/Monetization/AdEventInfo.h"
#include "sdk/Segmentation/ConfigProcessor.h"
#include "sdk/Segmentation/UserSegmentationManager.h"

namespace Velmor {

struct UserAttributionData;

/// What follows a report of remote configuration: puts the player into segments and applies their advert configs, at
/// once or at the first paid advert of their type. An error on the way is logged and goes no further.
class SegmentationFlow final : public Engine::Object {
public:
    Engine::Task<> Run(const RemoteConfigParameters* parameters);
    void HandlePendingConfigs(AdType adType);

private:
    static constexpr float REVENUE_TO_ECPM_MULTIPLIER = 1000;

    static float EcpmOf(AdType adType);
    static void DidApplyConfigs(const ConfigAppliedEventArgs& applied);
    /// True when it was applied.
    static bool ApplyPending(const UserSegmentationInfo& segment, AdType adType);

    void DidFetchUserAttributionData(const UserAttributionData& data, const UserSegmentationManager& manager);
    void DidDetectSegmentationConfig(DetectedSegments detected);

    std::vector<UserSegmentationInfo> _pendingSegments;
};

}
