#pragma once

#include "sdk/Segmentation/ASegmentListParameter.h"
#include "sdk/Segmentation/IConfigHandler.h"

namespace Velmor {

/// The seconds between interstitials from some level on.
struct DynamicCooldownEntry {
    static void Describe(Engine::TypeBuilder<DynamicCooldownEntry>& type);

    bool IsValid() const { return Value > 0; }

    float Value = 0;
    std::optional<int> StartingLevel = 1;
    std::optional<bool> ActiveOnFail = true; ///< Whether a lost level may be followed by one.
};

/// A segment's cooldowns: by level, or one for all.
struct DynamicCooldownInfo {
    static void Describe(Engine::TypeBuilder<DynamicCooldownInfo>& type);

    bool IsValid() const;
    std::vector<DynamicCooldownEntry> GetEntries() const;

    std::string SegmentationId;
    std::optional<float> Cooldown;
    std::vector<DynamicCooldownEntry> Entries;
};

class DynamicCooldownConfig final : public ASegmentListParameter<DynamicCooldownInfo> {
public:
    DynamicCooldownConfig() : ASegmentListParameter("cooldowns", "DynamicCooldown") {}

    std::vector<DynamicCooldownEntry> GetCooldownEntriesForSegmentation(const UserSegmentationInfo& segment) const;
};

class DynamicCooldownHandler final : public IConfigHandler {
public:
    bool ApplyConfig(const UserSegmentationInfo& segment) const override;
};

}
