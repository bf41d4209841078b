/*
 * Models a segment's remote advert settings and declares the lookup and the handler that use them.
 * Optional members tell an absent value from an explicit one, so a record can change one flag or
 * one ad type and leave the rest alone. Validity is built up from the ad type through the platform
 * block to the whole record.
 */
#pragma once

#include "sdk/Segmentation/ASegmentListParameter.h"
#include "sdk/Segmentation/IConfigHandler.h"

namespace Velmor {

/// Whether one type of advert is on, and its unit ids.
struct AdTypeSettings {
    static void Describe(Engine::TypeBuilder<AdTypeSettings>& type);

    bool IsValid(bool shouldCheckAmazon = false, bool shouldCheckSecondMaxId = false) const;

    bool Enabled = false;
    std::string PlacementIdForMax;
    std::string SecondPlacementIdForMax;
    std::string PlacementIdForAmazon;
};

/// Whatever is absent stays as it is.
struct PlatformBasedAdSettings {
    static void Describe(Engine::TypeBuilder<PlatformBasedAdSettings>& type);

    bool HasAtLeastOneValidAdType() const;
    bool HasAnyGlobalFlag() const { return IsAmazonEnabled.has_value() || IsTwoIntersEnabled.has_value(); }
    // A block that carries only a global flag is still worth applying, even a flag that is false.
    bool IsValid() const { return HasAtLeastOneValidAdType() || HasAnyGlobalFlag(); }

    std::optional<bool> IsAmazonEnabled;
    std::optional<bool> IsTwoIntersEnabled;
    std::optional<AdTypeSettings> Banner;
    std::optional<AdTypeSettings> Mrec;
    std::optional<AdTypeSettings> Interstitial;
    std::optional<AdTypeSettings> RewardedVideo;
    std::optional<AdTypeSettings> AppOpen;
};

struct DynamicAdSettingsInfo {
    static void Describe(Engine::TypeBuilder<DynamicAdSettingsInfo>& type);

    bool IsValid() const;
    // Returns a reference into this record, which must therefore outlive its use; ApplyConfig
    // holds a copy of the record for that long.
    const std::optional<PlatformBasedAdSettings>& GetCurrentPlatformAdSettings() const { return AndroidAdSettings; }

    std::string SegmentationId;
    std::optional<PlatformBasedAdSettings> AndroidAdSettings;
    std::optional<PlatformBasedAdSettings> IOSAdSettings;
};

class DynamicAdSettingsConfig final : public ASegmentListParameter<DynamicAdSettingsInfo> {
public:
    DynamicAdSettingsConfig() : ASegmentListParameter("ad_settings", "DynamicAdSettings") {}

    std::optional<DynamicAdSettingsInfo> GetAdSettingsForSegmentation(const UserSegmentationInfo& segment) const;
};

class DynamicAdSettingsHandler final : public IConfigHandler {
public:
    bool ApplyConfig(const UserSegmentationInfo& segment) const override;
};

}
