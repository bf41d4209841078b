/*
 * Turns a segment's remote cooldown record into a list of entries and hands it to the SDK's
 * cooldowns. An empty list means there is nothing to apply, and the handler then leaves the
 * current cooldowns untouched.
 */
#include "sdk/Segmentation/DynamicCooldownConfig.h"

#include "sdk/VelmorSDKBehaviour.h"

namespace Velmor {

using namespace Engine;

void DynamicCooldownEntry::Describe(TypeBuilder<DynamicCooldownEntry>& type) {
    type.Field("value", &DynamicCooldownEntry::Value)
        .Field("starting_level", &DynamicCooldownEntry::StartingLevel)
        .Field("active_on_fail", &DynamicCooldownEntry::ActiveOnFail);
}

void DynamicCooldownInfo::Describe(TypeBuilder<DynamicCooldownInfo>& type) {
    type.Field("seg_id", &DynamicCooldownInfo::SegmentationId)
        .Field("value", &DynamicCooldownInfo::Cooldown)
        .Field("entries", &DynamicCooldownInfo::Entries);
}

bool DynamicCooldownInfo::IsValid() const {
    // One entry with a positive value is enough; the list is then passed on whole.
    return !SegmentationId.empty() && std::ranges::any_of(GetEntries(), &DynamicCooldownEntry::IsValid);
}

std::vector<DynamicCooldownEntry> DynamicCooldownInfo::GetEntries() const {
    // A lone cooldown becomes one entry with the default level and flag: 30 gives value 30,
    // starting level 1, active on fail. Listed entries take precedence, and an absent cooldown
    // compares as not above 0.
    if (Entries.empty() && Cooldown > 0) return {{.Value = *Cooldown}};
    return Entries;
}

ENGINE_TYPE(DynamicCooldownConfig, ASegmentListParameter<DynamicCooldownInfo>);

std::vector<DynamicCooldownEntry>
DynamicCooldownConfig::GetCooldownEntriesForSegmentation(const UserSegmentationInfo& segment) const {
    const std::vector<DynamicCooldownInfo> infos = GetValue();
    // Only the first record with this id is considered; if it is invalid, the search does not go
    // on.
    const auto info = std::ranges::find(infos, segment.SegmentationId, &DynamicCooldownInfo::SegmentationId);
    if (info == infos.end() || !info->IsValid()) {
        _logger.Debug("Invalid data for segmentation:  {}", segment.SegmentationId);
        return {};
    }
    std::vector<DynamicCooldownEntry> entries = info->GetEntries();
    _logger.Debug("Extracted cooldown value for segmentation:  {}",
                  Text::Join(entries | std::views::transform(&DynamicCooldownEntry::Value), ", "));
    return entries;
}

bool DynamicCooldownHandler::ApplyConfig(const UserSegmentationInfo& segment) const {
    std::vector<DynamicCooldownEntry> entries = DynamicCooldownConfig().GetCooldownEntriesForSegmentation(segment);
    if (entries.empty()) return false;
    VelmorSDKBehaviour::Instance()->Cooldowns().SetDynamicCooldownEntries(std::move(entries));
    return true;
}

}
