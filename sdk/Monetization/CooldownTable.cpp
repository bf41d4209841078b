/*
 * Turns the player's level into an interstitial cooldown in the group's settings. The settings are
 * written on each call that finds an entry, but the last entry is remembered, so a run of levels
 * under one entry is reported to attribution once. `SetOrigin` has to come before the first apply,
 * or the report carries the default segment.
 */
#include "sdk/Monetization/CooldownTable.h"

#include "sdk/Attribution/VelmorJustTrackManager.h"

namespace Velmor {

void CooldownTable::SetOrigin(UserSegmentationType segmentationType, bool wasPending) {
    _segmentationType = segmentationType;
    _wasPending = wasPending;
}

void CooldownTable::ApplyDynamicCooldownForLevel(int levelId, VelmorJusttrackTestGroupSettings& group) {
    if (levelId <= 0) return;
    const DynamicCooldownEntry* entry = GetCooldownEntryForLevel(levelId);
    if (!entry) return SdkLog.Debug("No remote cooldown applied for level={}", levelId);

    group.interstitialCooldown = entry->Value;
    // The setting is the opposite of the entry: active on fail makes ignoring false. An entry
    // without a value leaves the setting as it was.
    if (entry->ActiveOnFail) group.shouldIgnoreInterstitialOnLevelFailure = !*entry->ActiveOnFail;
    SdkLog.Debug("Applied cooldown={} (startingLevel={}, activeOnFail={}) for level={}", entry->Value,
                 *entry->StartingLevel, entry->ActiveOnFail ? TruthText(*entry->ActiveOnFail) : "", levelId);

    if (!HasCooldownEntryChanged(*entry)) return;
    _lastAppliedCooldownEntry = *entry;
    if (const auto attribution = VelmorJustTrackManager::Instance())
        attribution->LogCooldownSetEvent(entry->Value, levelId, _segmentationType, _wasPending);
}

const DynamicCooldownEntry* CooldownTable::GetCooldownEntryForLevel(int currentLevel) const {
    const DynamicCooldownEntry* latest = nullptr;
    for (const DynamicCooldownEntry& entry : _entries) {
        if (!entry.IsValid() || !entry.StartingLevel || entry.StartingLevel > currentLevel) continue;
        // With entries from levels 1, 10 and 20, level 15 gets the one from 10. List order matters
        // only between equal levels, where the later entry wins.
        if (!latest || entry.StartingLevel >= latest->StartingLevel) latest = &entry;
    }
    return latest;
}

bool CooldownTable::HasCooldownEntryChanged(const DynamicCooldownEntry& entry) const {
    const auto& last = _lastAppliedCooldownEntry;
    return !last || last->Value != entry.Value || last->StartingLevel != entry.StartingLevel;
}

}
