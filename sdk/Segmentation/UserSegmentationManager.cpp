/*
 * Sorts the remote segments for one player. Each segment in the player's test group is first
 * tested for pending and only then for a match, so it lands in at most one of the two results.
 * Matching segments compete for each config name they list, and the higher priority wins that
 * name.
 */
#include "sdk/Segmentation/UserSegmentationManager.h"

#include "sdk/AppServices/VelmorFirebaseManager.h"

namespace Velmor {

namespace {

using Segment = UserSegmentationInfo;

/// Lower wins.
int PriorityOf(const Segment& segment) {
    switch (segment.SegmentationType) {
    case UserSegmentationType::NetworkWithEcpm: return 1;
    case UserSegmentationType::Network: return 2;
    case UserSegmentationType::Ecpm: return 3;
    case UserSegmentationType::Default: return 4;
    }
    return std::numeric_limits<int>::max();
}

bool IsInTestGroup(const Segment& segment, const UserSegmentationCriteria& user) {
    return segment.TestGroups.empty() || std::ranges::count(segment.TestGroups, user.TestGroupID) != 0;
}

// Each condition is tested only if the type uses it, so a Default segment passes both.
bool MatchesKind(const Segment& segment, const UserSegmentationCriteria& user) {
    if (UsesNetwork(segment.SegmentationType) && !segment.IsValidNetwork(user.NetworkName)) return false;
    return !UsesEcpm(segment.SegmentationType) ||
           (segment.IsValidEcpmRange() && segment.IsEcpmInRange(user.GetECPMForAdType(segment.AdTypeReference)));
}

/// Even a segment by eCPM alone waits only for players of the networks that it lists.
bool IsPending(const Segment& segment, const UserSegmentationCriteria& user) {
    // An eCPM of 0 means that no paid advert of the type has been seen yet.
    return UsesEcpm(segment.SegmentationType) && segment.IsValidNetwork(user.NetworkName) &&
           segment.IsValidEcpmRange() && user.GetECPMForAdType(segment.AdTypeReference) == 0;
}

}

ENGINE_TYPE(UserSegmentationConfig, ASegmentListParameter<UserSegmentationInfo>);

float UserSegmentationCriteria::GetECPMForAdType(std::string_view adType) const {
    if (adType == "banner") return BannerEcpm;
    if (adType == "interstitial") return InterstitialEcpm;
    // The names are matched exactly, and an unknown one gives 0, the same as an eCPM not yet
    // known.
    return adType == "rewardedvideo" ? RewardedVideoEcpm : 0;
}

std::vector<Segment> DetectedSegments::GetDistinctSegmentsById() const {
    std::vector<Segment> distinct;
    // A segment that won several config names appears under each of them, so it is added only if
    // its id is new.
    for (const auto& [config, segment] : active)
        if (std::ranges::count(distinct, segment.SegmentationId, &Segment::SegmentationId) == 0)
            distinct.push_back(segment);
    return distinct;
}

UserSegmentationManager::UserSegmentationManager(const RemoteConfigParameters* parameters) {
    Logger.Debug("Getting segmentation config from remote");
    // The pointer is only tested for null and its contents are not read; the segments come from
    // VelmorFirebaseManager. Null leaves _segments unset.
    if (!parameters) return;
    Logger.Debug("Got segmentation config from remote");
    _segments = VelmorFirebaseManager::GetRemoteConfigValue<UserSegmentationConfig>();
}

DetectedSegments UserSegmentationManager::GetActiveSegments(const UserSegmentationCriteria& criteria) const {
    Logger.Debug("Getting active segment ...");
    DetectedSegments detected;
    if (!_segments) {
        Logger.Debug("No segmentations config found");
        return detected;
    }
    for (const Segment& segment : *_segments) {
        if (!IsInTestGroup(segment, criteria)) continue;
        // Must come before the match: with a minimum of 0, an unknown eCPM of 0 would already
        // count as in range.
        if (IsPending(segment, criteria)) {
            Logger.Debug("Pending segmentation detected:  {}", segment.SegmentationId);
            detected.pending.push_back(segment);
        } else if (MatchesKind(segment, criteria)) {
            Choose(segment, detected);
        }
    }
    return detected;
}

void UserSegmentationManager::Choose(const Segment& segment, DetectedSegments& detected) {
    if (!segment.HasValidConfigs())
        return Logger.Error("Failed to get active segment: '{}' has no configs.", segment.SegmentationId);
    for (const std::string& config : segment.Configs) {
        const Segment* chosen = detected.active.Find(config);
        // On a tie the earlier segment keeps the config. If a Network segment (2) holds it,
        // another Network segment is passed over, but a NetworkWithEcpm one (1) replaces it.
        if (chosen && PriorityOf(segment) >= PriorityOf(*chosen)) continue;
        Logger.Debug("Found a valid segment with id:  {} for {}", segment.SegmentationId, config);
        detected.active[config] = segment;
    }
}

}
