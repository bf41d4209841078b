#pragma once

#include "sdk/Attribution/LevelDurationTracker.h"
#include "sdk/Attribution/UserAttributionData.h"
#include "sdk/Events/VelmorGameProgressionEvent.h"
#include "sdk/Monetization/AdEventInfo.h"
#include "sdk/Segmentation/UserSegmentationInfo.h"
#include "sdk/Singleton/SdkManager.h"

namespace Velmor {

/// The gateway to the attribution service. Every event that it publishes carries the session id.
class VelmorJustTrackManager final : public SdkManager<VelmorJustTrackManager> {
public:
    /// The service's short name, as log lines and the revenue bridge know it.
    static constexpr std::string_view ServiceName = "Attribution";

    /// Without a token the service is not started and no level is timed, but everything is still handed to it.
    /// What was tracked before is sent now.
    void Initialize(std::string sessionID);
    /// Runs the call on the manager once it is initialized: at once, or when it is. The oldest of more than
    /// `MostWaiting` waiting calls are dropped, with a warning.
    static void WhenReady(std::function<void(VelmorJustTrackManager&)> call);
    static constexpr size_t MostWaiting = 1000;
    static bool IsJustTrackTokenValid();

    /// As the service gave it, in range or not.
    int ActiveTestGroupID() const { return _activeTestGroupID; }
    /// Empty until the service has answered.
    const std::string& UserId() const { return _userId; }
    /// 1 when the service has none or fails. It sets no time limit.
    Engine::Task<int> FetchTestGroupID();
    /// Nothing when the service fails.
    Engine::Task<std::optional<UserAttributionData>> FetchUserAttributionData();

    /// Dimensions with an empty key or value are left out.
    void LogEvent(std::string eventName, const Platform::Dimensions& dimensions = {},
                  std::optional<double> unitValue = {}, bool hasDuration = false);
    /// A completion carries the time for which the level was played.
    void LogMainGameProgressionEvent(BasicGameProgressionAction action, const VelmorMainProgressionEvent& event);
    void LogCustomProgressionEvent(const VelmorGameProgressionEvent& event, std::optional<double> duration);
    void LogAdEvent(const AdEventInfo& info, bool isFailureDueToSDKValidation = false);
    void LogAdImpressionEvent(const AdEventInfo& info);
    void LogCooldownSetEvent(float cooldownValue, int levelID, UserSegmentationType segmentationType,
                             bool isPendingCooldownConfig);

private:
    static constexpr VelmorLogger Logger{"VelmorJustTrackManager"};

    void OnPause(bool isPaused) override;
    Engine::Task<> FetchUserId();
    void FinalizeDimensionAndPublishEvent(Platform::AttributionEvent event, const Platform::Dimensions& dimensions);

    int _activeTestGroupID = 1;
    std::string _userId;
    std::string _sessionIDValue;
    std::optional<LevelDurationTracker> _levelDurationTracker;
    bool _isInitialized = false;
};

}
