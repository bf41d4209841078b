/*
 * Binds a segment's remote keys and checks its network and eCPM rules, which the manager and the
 * flow consult before they use it.
 */
#include "sdk/Segmentation/UserSegmentationInfo.h"

namespace Velmor {

void UserSegmentationInfo::Describe(Engine::TypeBuilder<UserSegmentationInfo>& type) {
    using Self = UserSegmentationInfo;
    type.Field("seg_type", &Self::SegmentationType)
        .Field("networks", &Self::Networks)
        .Field("min_ecpm", &Self::MinEcpm)
        .Field("max_ecpm", &Self::MaxEcpm)
        .Field("ad_type", &Self::AdTypeReference)
        .Field("test_groups", &Self::TestGroups)
        .Field("configs", &Self::Configs)
        .Field("seg_id", &Self::SegmentationId);
}

bool UserSegmentationInfo::IsValidNetwork(std::string_view name) const {
    return std::ranges::count(Networks, name) != 0;
}

bool UserSegmentationInfo::IsValidEcpmRange() const {
    if (!UsesEcpm(SegmentationType)) return true;
    // The minimum is required, the maximum optional. Equal bounds are refused because the range
    // excludes its maximum: 5 to 5 would hold nothing, while 5 to 10 takes 5 but not 10.
    return !AdTypeReference.empty() && MinEcpm && *MinEcpm >= 0 && (!MaxEcpm || *MinEcpm < *MaxEcpm);
}

}
