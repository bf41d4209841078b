#pragma once

#include "sdk/Segmentation/DynamicCooldownConfig.h"
#include "sdk/Settings.h"

namespace Velmor {

/// The interstitial cooldown by level, as remote configuration gave it. It is empty until then.
class CooldownTable {
public:
    const std::vector<DynamicCooldownEntry>& AllDynamicCooldownEntries() const { return _entries; }
    void SetDynamicCooldownEntries(std::vector<DynamicCooldownEntry> entries) { _entries = std::move(entries); }
    /// What kind of segment the entries came from, for the report to attribution.
    void SetOrigin(UserSegmentationType segmentationType, bool wasPending);

    /// Writes the level's entry into the group's settings, and reports it when it is another than the last.
    void ApplyDynamicCooldownForLevel(int levelId, VelmorJusttrackTestGroupSettings& group);

private:
    const DynamicCooldownEntry* GetCooldownEntryForLevel(int currentLevel) const;
    bool HasCooldownEntryChanged(const DynamicCooldownEntry& entry) const;

    std::vector<DynamicCooldownEntry> _entries;
    std::optional<DynamicCooldownEntry> _lastAppliedCooldownEntry;
    UserSegmentationType _segmentationType = UserSegmentationType::Default;
    bool _wasPending = false;
};

}
