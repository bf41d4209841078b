/*
 * Sets the grace period of the active test group from the segment's remote record. The handler
 * relies on the lookup to return a record in every case, so it writes both the switch and the
 * duration each time and reports success.
 */
#include "sdk/Segmentation/GracePeriodConfig.h"

#include "sdk/StoredSettingsManager.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Velmor {

void GracePeriodInfo::Describe(Engine::TypeBuilder<GracePeriodInfo>& type) {
    type.Field("seg_id", &GracePeriodInfo::SegmentationId)
        .Field("is_enabled", &GracePeriodInfo::IsEnabled)
        .Field("new_user_value", &GracePeriodInfo::NewUserValue)
        .Field("old_user_value", &GracePeriodInfo::OldUserValue);
}

ENGINE_TYPE(GracePeriodConfig, ASegmentListParameter<GracePeriodInfo>);

GracePeriodInfo GracePeriodConfig::GetInfoForSegmentation(std::string_view segmentationId) const {
    for (const GracePeriodInfo& info : GetValue())
        if (info.IsValid() && info.SegmentationId == segmentationId) return info;
    // Only the id is given, so the other members keep their defaults: disabled, with 0 for new and
    // old users. Applying this clears the values of an earlier segment.
    return {"default"};
}

bool GracePeriodHandler::ApplyConfig(const UserSegmentationInfo& segment) const {
    const GracePeriodInfo info = GracePeriodConfig().GetInfoForSegmentation(segment.SegmentationId);
    VelmorJusttrackTestGroupSettings& group = VelmorSDKBehaviour::Instance()->ActiveTestGroupSettings();
    group.isGracePeriodEnabled = info.IsEnabled;
    group.gracePeriodCooldown = StoredSettingsManager::IsNewUser() ? info.NewUserValue : info.OldUserValue;
    VelmorLogger("GracePeriodHandler")
        .Debug("Applied config - Enabled: {}, Cooldown: {}", TruthText(info.IsEnabled), group.gracePeriodCooldown);
    return true;
}

}
