/*
 * Finds the remote advert record of a player's segment and merges it into the live settings. The
 * Describe methods bind the remote keys to the members. DynamicAdSettingsConfig picks the first
 * valid record with the segment's id, and DynamicAdSettingsHandler writes its block for the
 * current platform into the Settings instance and the active test group. The two global flags are
 * merged before the ad types, because they decide which ids may be written.
 */
#include "sdk/Segmentation/DynamicAdSettingsConfig.h"

#include "sdk/VelmorSDKBehaviour.h"

namespace Velmor {

using namespace Engine;

namespace {

/// Where one type's values go; null for one that is not to be written.
struct AdTypeTarget {
    // A reference rather than a pointer, since a present block always writes the switch, while
    // each id target may be closed.
    bool& isEnabled;
    std::string* unit;
    std::string* partnerSlot = nullptr;
    std::string* secondUnit = nullptr;
};

// Copies the switch of a present block in either state, but its ids only when the block is
// enabled. An empty id never overwrites: an enabled block with the Max id "abc" and no Amazon id
// sets the unit to "abc" and leaves the partner slot as it was.
void ApplyAdType(const std::optional<AdTypeSettings>& block, const AdTypeTarget& target) {
    if (!block) return;
    target.isEnabled = block->Enabled;
    const auto write = [&](std::string* id, const std::string& value) {
        if (block->Enabled && id && !value.empty()) *id = value;
    };
    write(target.unit, block->PlacementIdForMax);
    write(target.secondUnit, block->SecondPlacementIdForMax);
    write(target.partnerSlot, block->PlacementIdForAmazon);
}

}

void AdTypeSettings::Describe(TypeBuilder<AdTypeSettings>& type) {
    type.Field("enabled", &AdTypeSettings::Enabled)
        .Field("max_id", &AdTypeSettings::PlacementIdForMax)
        .Field("max_second_id", &AdTypeSettings::SecondPlacementIdForMax)
        .Field("amazon_id", &AdTypeSettings::PlacementIdForAmazon);
}

// A disabled type is valid without ids, since turning a type off needs none. An enabled one needs
// its Max id, and also the Amazon or second id where the caller asks for it.
bool AdTypeSettings::IsValid(bool shouldCheckAmazon, bool shouldCheckSecondMaxId) const {
    if (!Enabled) return true;
    return !PlacementIdForMax.empty() && !(shouldCheckAmazon && PlacementIdForAmazon.empty()) &&
           !(shouldCheckSecondMaxId && SecondPlacementIdForMax.empty());
}

void PlatformBasedAdSettings::Describe(TypeBuilder<PlatformBasedAdSettings>& type) {
    using Self = PlatformBasedAdSettings;
    type.Field("amazon_enabled", &Self::IsAmazonEnabled)
        .Field("two_inters_enabled", &Self::IsTwoIntersEnabled)
        .Field("banner", &Self::Banner)
        .Field("mrec", &Self::Mrec)
        .Field("inter", &Self::Interstitial)
        .Field("rv", &Self::RewardedVideo)
        .Field("appopen", &Self::AppOpen);
}

bool PlatformBasedAdSettings::HasAtLeastOneValidAdType() const {
    // An absent flag counts as off here, so no Amazon id is demanded for it.
    const bool hasPartner = IsAmazonEnabled.value_or(false);
    // Mrec and AppOpen are checked without Amazon because ApplyConfig gives them no partner slot.
    // A block that merely turns its type off is enough to pass.
    return (Banner && Banner->IsValid(hasPartner)) || (Mrec && Mrec->IsValid()) ||
           (Interstitial && Interstitial->IsValid(hasPartner, IsTwoIntersEnabled.value_or(false))) ||
           (RewardedVideo && RewardedVideo->IsValid(hasPartner)) || (AppOpen && AppOpen->IsValid());
}

void DynamicAdSettingsInfo::Describe(TypeBuilder<DynamicAdSettingsInfo>& type) {
    type.Field("seg_id", &DynamicAdSettingsInfo::SegmentationId)
        .Field("android", &DynamicAdSettingsInfo::AndroidAdSettings)
        .Field("ios", &DynamicAdSettingsInfo::IOSAdSettings);
}

bool DynamicAdSettingsInfo::IsValid() const {
    return !SegmentationId.empty() &&
           ((AndroidAdSettings && AndroidAdSettings->IsValid()) || (IOSAdSettings && IOSAdSettings->IsValid()));
}

ENGINE_TYPE(DynamicAdSettingsConfig, ASegmentListParameter<DynamicAdSettingsInfo>);

std::optional<DynamicAdSettingsInfo>
DynamicAdSettingsConfig::GetAdSettingsForSegmentation(const UserSegmentationInfo& segment) const {
    if (segment.SegmentationId.empty()) {
        _logger.Debug("SegmentationInfo is null or invalid.");
        return std::nullopt;
    }
    for (const DynamicAdSettingsInfo& info : GetValue()) {
        // An invalid record does not end the search, so a later one with the same id can still be
        // used.
        if (info.SegmentationId != segment.SegmentationId || !info.IsValid()) continue;
        _logger.Debug("Fetched data from remote:  Found dynamic ad setting for segmentation {}", info.SegmentationId);
        return info;
    }
    _logger.Debug("Invalid data for segmentation:  {}", segment.SegmentationId);
    return std::nullopt;
}

bool DynamicAdSettingsHandler::ApplyConfig(const UserSegmentationInfo& segment) const {
    const std::optional<DynamicAdSettingsInfo> info = DynamicAdSettingsConfig().GetAdSettingsForSegmentation(segment);
    // A record is valid with a block for either platform, so the one needed here may still be
    // absent.
    if (!info || !info->GetCurrentPlatformAdSettings()) return false;
    const PlatformBasedAdSettings& remote = *info->GetCurrentPlatformAdSettings();

    Settings& settings = Settings::Instance();
    VelmorJusttrackTestGroupSettings& group = VelmorSDKBehaviour::Instance()->ActiveTestGroupSettings();
    // An absent flag keeps the current value, while an explicit false replaces it. Both flags must
    // be settled before the targets below are built from them.
    group.isTwoAdsPlacementEnabled = remote.IsTwoIntersEnabled.value_or(group.isTwoAdsPlacementEnabled);
    settings.isAmazonEnabled = remote.IsAmazonEnabled.value_or(settings.isAmazonEnabled);

    AdProviderSettings& units = settings.maxSettings;
    // Addresses the Amazon counterpart of an id through a member pointer, as both providers share
    // AdProviderSettings. With Amazon off it gives null, and ApplyAdType then skips that id.
    const auto slot = [&](std::string AdProviderSettings::* id) {
        return settings.isAmazonEnabled ? &(settings.amazonSettings.*id) : nullptr;
    };
    ApplyAdType(remote.Banner, {group.isBannerEnabled, &units.bannerPlacementIdAndroid,
                                slot(&AdProviderSettings::bannerPlacementIdAndroid)});
    // The second unit is a target only while two placements are on; otherwise its remote id is
    // ignored.
    ApplyAdType(remote.Interstitial,
                {group.isInterstitialEnabled, &units.interstitialPlacementIdAndroid,
                 slot(&AdProviderSettings::interstitialPlacementIdAndroid),
                 group.isTwoAdsPlacementEnabled ? &units.interstitialHighPricePlacementIdAndroid : nullptr});
    ApplyAdType(remote.RewardedVideo, {group.isRewardedVideoEnabled, &units.rewardedVideoPlacementIdAndroid,
                                       slot(&AdProviderSettings::rewardedVideoPlacementIdAndroid)});
    ApplyAdType(remote.Mrec, {group.isMRECEnabled, &units.mRECAdPlacementIdAndroid});
    ApplyAdType(remote.AppOpen, {group.isAppOpenEnabled, &units.appOpenPlacementIdAndroid});
    return true;
}

}
