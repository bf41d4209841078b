#pragma once

#include "sdk/Segmentation/ASegmentListParameter.h"
#include "sdk/Segmentation/IConfigHandler.h"

namespace Velmor {

/// How many seconds a segment's players are spared the first interstitial.
struct GracePeriodInfo {
    static void Describe(Engine::TypeBuilder<GracePeriodInfo>& type);

    bool IsValid() const { return !SegmentationId.empty(); }

    std::string SegmentationId;
    bool IsEnabled = false;
    float NewUserValue = 0;
    float OldUserValue = 0;
};

class GracePeriodConfig final : public ASegmentListParameter<GracePeriodInfo> {
public:
    GracePeriodConfig() : ASegmentListParameter("grace_periods", "GracePeriod") {}

    /// For a segment without a record, one that switches the grace period off.
    GracePeriodInfo GetInfoForSegmentation(std::string_view segmentationId) const;
};

class GracePeriodHandler final : public IConfigHandler {
public:
    bool ApplyConfig(const UserSegmentationInfo& segment) const override;
};

}
