/*
 * Runs segmentation from attribution data to applied configs. Run fetches the data, the manager
 * sorts the matching segments into active and pending, and active ones go to ConfigProcessor at
 * once. Pending ones stay in _pendingSegments until HandlePendingConfigs is called for their ad
 * type. Both routes report back through DidApplyConfigs, which passes on the outcome for the
 * cooldown config.
 */
#include "sdk/Segmentation/SegmentationFlow.h"

#include "sdk/AppServices/VelmorFirebaseManager.h"
#include "sdk/Attribution/VelmorJustTrackManager.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Velmor {

using namespace Engine;

namespace {

// Logs an exception derived from std::exception instead of letting it reach the caller. Whatever
// the step did before it threw stays done.
void ContainErrors(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        SdkLog.Error("Error while processing segmentation config: {}", error.what());
    }
}

}

Task<> SegmentationFlow::Run(const RemoteConfigParameters* parameters) {
    // Built before the co_await, so the parameters pointer is not needed once the coroutine has
    // been suspended.
    const UserSegmentationManager manager(parameters);
    const std::optional<UserAttributionData> data =
        co_await VelmorJustTrackManager::Instance()->FetchUserAttributionData();
    if (data)
        DidFetchUserAttributionData(*data, manager);
    else
        VelmorSDKBehaviour::OnCooldownProcessingCompleted.Notify(false);
}

void SegmentationFlow::DidFetchUserAttributionData(const UserAttributionData& data,
                                                   const UserSegmentationManager& manager) {
    VelmorSDKBehaviour& sdk = *VelmorSDKBehaviour::Instance();
    const VelmorFirebaseManager& appServices = *VelmorFirebaseManager::Instance();
    appServices.LogJustTrackAttributionEvent(data);
    appServices.SetCrashlyticsExternalUserId(data.UserID);
    appServices.LogTestGroupIDEvent(sdk.ActiveTestGroupID());
    sdk.Ads().SetUserAttributionData(data);

    // The network name is lowered because segments list theirs in lower case and the comparison is
    // exact.
    const UserSegmentationCriteria criteria{sdk.ActiveTestGroupID(), Text::ToLower(data.NetworkName),
                                            EcpmOf(AdType::Banner), EcpmOf(AdType::Interstitial),
                                            EcpmOf(AdType::RewardedVideo)};
    ContainErrors([&] { DidDetectSegmentationConfig(manager.GetActiveSegments(criteria)); });
}

void SegmentationFlow::DidDetectSegmentationConfig(DetectedSegments detected) {
    // These are copies, so they remain usable after the pending list is moved out of detected
    // below.
    const std::vector<UserSegmentationInfo> distinct = detected.GetDistinctSegmentsById();
    for (const UserSegmentationInfo& segment : distinct)
        ConfigProcessor::ApplyConfigsForSegment(segment, DidApplyConfigs, false);
    if (distinct.empty()) {
        VelmorSDKBehaviour::OnCooldownProcessingCompleted(false);
        SdkLog.Debug("No valid segmentation based on criteria");
    }
    if (!detected.pending.empty()) {
        SdkLog.Debug("{} Pending segments require ECPM.", detected.pending.size());
        _pendingSegments = std::move(detected.pending);
    }
    VelmorSDKBehaviour::OnActiveUserSegmentsFound(distinct);
}

void SegmentationFlow::DidApplyConfigs(const ConfigAppliedEventArgs& applied) {
    SdkLog.Debug("Applied config for:  {} {}", applied.SegmentationInfo.SegmentationId, applied.ConfigType);
    // Only the cooldown config has listeners to tell here; the other kinds end with the log line.
    // The origin is set first, so that it is in place when they are notified.
    if (applied.ConfigType != ConfigType::DynamicCooldown) return;
    VelmorSDKBehaviour::Instance()->Cooldowns().SetOrigin(applied.SegmentationInfo.SegmentationType, applied.IsPended);
    VelmorSDKBehaviour::OnCooldownProcessingCompleted(true);
}

void SegmentationFlow::HandlePendingConfigs(AdType adType) {
    if (_pendingSegments.empty()) return SdkLog.Debug("No pending segments found");
    // The member is emptied before the loop, which lets unapplied segments be pushed back without
    // altering the list being walked.
    for (UserSegmentationInfo& segment : std::exchange(_pendingSegments, {}))
        if (!ApplyPending(segment, adType)) _pendingSegments.push_back(std::move(segment));
}

bool SegmentationFlow::ApplyPending(const UserSegmentationInfo& segment, AdType adType) {
    if (!Text::EqualsIgnoringCase(segment.AdTypeReference, EnumName(adType))) return false;
    SdkLog.Debug("Applying pending config:  {} for {}", segment.SegmentationId, segment.AdTypeReference);
    // A segment outside the range returns false and so stays in the queue.
    if (!segment.IsValid() || !segment.IsEcpmInRange(EcpmOf(adType))) {
        SdkLog.Debug("Skipped pending config because the ecpm is not in the range: {}", segment.SegmentationId);
        return false;
    }
    ContainErrors([&] { ConfigProcessor::ApplyConfigsForSegment(segment, DidApplyConfigs, true); });
    // Also reached when ContainErrors has swallowed an error, so a failed segment is not queued
    // again.
    return true;
}

// Scales the revenue of one advert to a thousand: 0.012 becomes 12. Without revenue the result is
// 0, which the manager takes as not yet known.
float SegmentationFlow::EcpmOf(AdType adType) {
    return AdManager::GetFirstAdRevenueForType(adType) * REVENUE_TO_ECPM_MULTIPLIER;
}

}
