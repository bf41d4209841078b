#pragma once

#include "sdk/Segmentation/ASegmentListParameter.h"
#include "sdk/Segmentation/UserSegmentationInfo.h"

namespace Velmor {

class UserSegmentationConfig final : public ASegmentListParameter<UserSegmentationInfo> {
public:
    UserSegmentationConfig() : ASegmentListParameter("segments", "UserSegmentationConfig") {}
};

/// What is known of the player. An eCPM is 0 until the first paid advert of its type.
struct UserSegmentationCriteria {
    float GetECPMForAdType(std::string_view adType) const;

    int TestGroupID = 1;
    std::string NetworkName;
    float BannerEcpm = 0;
    float InterstitialEcpm = 0;
    float RewardedVideoEcpm = 0;
};

struct DetectedSegments {
    /// Each chosen segment once, in the order in which its config names were first met.
    std::vector<UserSegmentationInfo> GetDistinctSegmentsById() const;

    Engine::OrderedMap<std::string, UserSegmentationInfo> active; ///< By config name.
    std::vector<UserSegmentationInfo> pending;                    ///< Those that wait for an eCPM.
};

/// Puts the player into the remote segments.
class UserSegmentationManager {
public:
    /// After a failed run of remote configuration, which reports null, there are no segments.
    explicit UserSegmentationManager(const RemoteConfigParameters* parameters);

    DetectedSegments GetActiveSegments(const UserSegmentationCriteria& criteria) const;

private:
    static constexpr VelmorLogger Logger{"UserSegmentationManager"};

    static void Choose(const UserSegmentationInfo& segment, DetectedSegments& detected);

    std::optional<std::vector<UserSegmentationInfo>> _segments;
};

}
