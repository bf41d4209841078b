/*
 * Joins the shipped challenge zones with the progress records in the save, and changes those
 * records as levels are played, unlocked and rewarded. Init has to run first: it makes the save at
 * least as large as the shipped data and builds the zone list that the lookups go through. From
 * then on a zone is found by its index, and its live record is fetched from the save at each use.
 * The rating controller at the end listens to global events and notes rated zones in the same
 * save.
 */
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelsDB.h"

#include "engine/Core/Log.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

#include <algorithm>
#include <stdexcept>

namespace Ostrand::ChallengeLevels {

using namespace Engine;
using Core::SaveGameSystem;

ENGINE_TYPE(CLLevelBaseDataSO, Asset);
ENGINE_TYPE(CLZoneBaseDataSO, Asset);
ENGINE_TYPE(CLZoneBaseDataCollectionSO, Asset);
ENGINE_TYPE(ChallengeLevelsDB, Velmor::Core::ADatabase);

namespace {

// Returns the save's own vector, so changes made through it are changes to the save.
std::vector<CLZoneLiveData>& LiveZones() {
    return SaveGameSystem::Data().ChallengeLevels_LiveData;
}

}

void CLLevelBaseDataSO::Describe(TypeBuilder<CLLevelBaseDataSO>& type) {
    type.Field("isRVLevel", &CLLevelBaseDataSO::isRVLevel)
        .Field("unlockLevel", &CLLevelBaseDataSO::unlockLevel)
        .Field("levelIcon", &CLLevelBaseDataSO::levelIcon)
        .Field("zoneIndex", &CLLevelBaseDataSO::zoneIndex)
        .Field("levelIndex", &CLLevelBaseDataSO::levelIndex);
}

void CLZoneBaseDataSO::Describe(TypeBuilder<CLZoneBaseDataSO>& type) {
    type.Field("zoneName", &CLZoneBaseDataSO::zoneName)
        .Field("zoneUnlockLevel", &CLZoneBaseDataSO::zoneUnlockLevel)
        .Field("zoneCoverImage", &CLZoneBaseDataSO::zoneCoverImage)
        .Field("levels", &CLZoneBaseDataSO::levels);
}

void CLZoneBaseDataCollectionSO::Describe(TypeBuilder<CLZoneBaseDataCollectionSO>& type) {
    type.Field("zones", &CLZoneBaseDataCollectionSO::zones);
}

// Throws std::out_of_range if the save has fewer zones than the index needs. Init rules that out
// by adding a record for each shipped zone.
CLZoneLiveData& CLZoneData::liveData() const {
    return LiveZones().at(static_cast<size_t>(_zoneIndex));
}

void ChallengeLevelsDB::Describe(TypeBuilder<ChallengeLevelsDB>& type) {
    type.Field("_zoneBaseDataCollection", &ChallengeLevelsDB::_zoneBaseDataCollection)
        .Field("_rewardsBaseDataCollection", &ChallengeLevelsDB::_rewardsBaseDataCollection);
}

// Can be run again, as the zone list is rebuilt from nothing. If the save has two zones of 5
// levels and the game ships three of 6, the first two zones gain one untouched level each and a
// third, locked zone is added.
void ChallengeLevelsDB::Init() {
    _zones.clear();
    std::vector<CLZoneLiveData>& live = LiveZones();
    const auto& zones = _zoneBaseDataCollection->zones;
    for (size_t i = 0; i < zones.size(); ++i) {
        const size_t levelCount = zones[i]->levels.size();
        if (i < live.size()) {
            // Extra levels and zones of the save are kept as they are.
            if (live[i].levels.size() < levelCount) live[i].levels.resize(levelCount);
        } else {
            live.push_back({.isUnlocked = false, .levels = std::vector<CLLevelLiveData>(levelCount)});
        }
        // The zone keeps its index and not a pointer to its live record, because a later push_back
        // may move the records.
        _zones.emplace_back().Init(*zones[i], static_cast<int>(i));
    }
    SetStartLevelForReturningUsers();
    SaveGameSystem::Save();
}

// Raises the start level and never lowers it: a stored 26 with the player at 40 becomes 40, while
// a stored 50 stays. Once any zone has been noted as shown the start level is left alone.
void ChallengeLevelsDB::SetStartLevelForReturningUsers() {
    Core::SaveFileData& data = SaveGameSystem::Data();
    const int mainLevel = Core::ProgressProviderUtility::MainLevel();
    if (data.ChallengeLevels_ShownZoneIndexes.empty() && data.ChallengeLevel_StartLevelIndex < mainLevel)
        data.ChallengeLevel_StartLevelIndex = mainLevel;
    SaveGameSystem::Save();
}

CLLevelLiveData& ChallengeLevelsDB::GetLevelLiveData(int zone, int level) const {
    return GetZoneLiveData(zone).levels.at(static_cast<size_t>(level));
}

// Counts the shipped levels. The live record may hold more, since extra levels in the save are
// kept.
int ChallengeLevelsDB::GetNumOfLevelInZone(int zone) const {
    return static_cast<int>(GetZoneData(zone).baseData->levels.size());
}

// Numbers the levels through all zones from 0, by the live counts. With zones of 5, 5 and 6
// levels, level 3 of zone 2 is 3 + 5 + 5 = 13.
int ChallengeLevelsDB::GetGeneralLevelIndex(int zone, int level) const {
    int index = level;
    for (int i = 0; i < zone; ++i) index += GetZoneLiveData(i).GetLevelsCount();
    return index;
}

// The inverse of GetGeneralLevelIndex, and it has to count the same live records. With zones of 5,
// 5 and 6 levels, 13 passes the sums 5 and 10 and gives {2, 3}. Zones without levels are passed
// over, and a negative index throws too.
std::pair<int, int> ChallengeLevelsDB::GetZoneAndLevelIndexes(int generalLevelIndex) const {
    int sum = 0;
    for (int zone = 0; zone < GetNumOfAllZones(); ++zone) {
        const int count = GetZoneLiveData(zone).GetLevelsCount();
        if (generalLevelIndex >= sum && sum + count > generalLevelIndex) return {zone, generalLevelIndex - sum};
        sum += count;
    }
    throw std::out_of_range("generalLevelIndex: The provided general level index is out of range.");
}

// Goes by position alone and does not look at whether the next level is unlocked. After the last
// level of zone 0 comes {1, 0}; after the last level of the last zone there is nothing.
std::optional<std::pair<int, int>> ChallengeLevelsDB::FindNextLevel(int zone, int level) const {
    if (level < GetZoneLiveData(zone).GetLevelsCount() - 1) return std::pair{zone, level + 1};
    if (zone < GetNumOfAllZones() - 1) return std::pair{zone + 1, 0};
    return std::nullopt;
}

void ChallengeLevelsDB::SetLevelSucceeded(int zone, int level, int finishTimeInSeconds) {
    CLLevelLiveData& live = GetLevelLiveData(zone, level);
    live.state = ChallengeLevelState::Succeeded;
    // A best time of 0 stands for none yet. A first win in 90 seconds stores 90, a later 75
    // replaces it, and a later 80 changes nothing.
    if (live.bestTimeInSeconds == 0 || finishTimeInSeconds < live.bestTimeInSeconds)
        live.bestTimeInSeconds = finishTimeInSeconds;
    SaveGameSystem::Save();
}

void ChallengeLevelsDB::SetLevelFailed(int zone, int level) {
    CLLevelLiveData& live = GetLevelLiveData(zone, level);
    // A level in the state UnlockedWithRV also keeps that state after a loss.
    if (live.state == ChallengeLevelState::NeverPlayed) live.state = ChallengeLevelState::PlayedButNotSucceeded;
    SaveGameSystem::Save();
}

// Changes the state alone; the overload with saveOnDisk is the one that sets isUnlocked.
void ChallengeLevelsDB::SetLevelUnlocked(int zone, int level) {
    CLLevelLiveData& live = GetLevelLiveData(zone, level);
    if (live.state == ChallengeLevelState::NeverPlayed) live.state = ChallengeLevelState::UnlockedWithRV;
    SaveGameSystem::Save();
}

// With saveOnDisk false the change stays in memory, so that a caller can unlock several levels and
// save once afterwards.
void ChallengeLevelsDB::SetLevelUnlocked(int zone, int level, bool saveOnDisk) {
    GetLevelLiveData(zone, level).isUnlocked = true;
    if (saveOnDisk) SaveGameSystem::Save();
}

void ChallengeLevelsDB::UnlockLevel(int zone, int level) {
    SetLevelUnlocked(zone, level, true);
}

void ChallengeLevelsDB::UnlockZone(int zone) {
    GetZoneLiveData(zone).isUnlocked = true;
    SaveGameSystem::Save();
}

void ChallengeLevelsDB::UnlockZoneForAdvert(int zone) {
    {
        // UnlockZone asks for a save before the zone is noted as shown. The scope joins both into
        // one write, and it closes before the event is raised, so listeners run after it.
        const SaveGameSystem::OneSave oneSave;
        UnlockZone(zone);
        SaveGameSystem::Data().ChallengeLevels_ShownZoneIndexes.push_back(zone);
    }
    ChallengeLevelEvents::OnZoneUnlockedWithRV(zone);
}

void ChallengeLevelsDB::UnlockNextChallengeLevel() {
    int general = 0;
    for (int zone = 0; zone < GetNumOfAllZones(); ++zone)
        for (const CLLevelLiveData& level : GetZoneLiveData(zone).levels) {
            if (!level.isUnlocked) {
                const auto [z, l] = GetZoneAndLevelIndexes(general);
                return SetLevelUnlocked(z, l);
            }
            ++general;
        }
    Log::Warning("No locked levels found to unlock.");
}

bool ChallengeLevelsDB::IsAnyLevelUnlocked() const {
    return std::ranges::any_of(_zones, [](const CLZoneData& zone) {
        return std::ranges::any_of(zone.liveData().levels, &CLLevelLiveData::isUnlocked);
    });
}

// A level opened by its state alone does not count: isUnlocked must be set and the state must
// still be NeverPlayed.
bool ChallengeLevelsDB::IsAnyLevelUnlockedButNotPlayed() const {
    return std::ranges::any_of(_zones, [](const CLZoneData& zone) {
        return std::ranges::any_of(zone.liveData().levels, [](const CLLevelLiveData& level) {
            return level.isUnlocked && level.state == ChallengeLevelState::NeverPlayed;
        });
    });
}

bool ChallengeLevelsDB::IsInGameOnboardingFinished() {
    return SaveGameSystem::Data().ChallengeLevel_IsInGameOnboardingFinished;
}

void ChallengeLevelsDB::SetInGameOnboardingIsFinished() {
    SaveGameSystem::Data().ChallengeLevel_IsInGameOnboardingFinished = true;
    SaveGameSystem::Save();
}

// Changes the save in memory without asking for a write, as does SetEarlyAccessStartLevel; the
// value reaches the file with the next save.
void ChallengeLevelsDB::SetChallengeLevelStartLevel(int level) {
    SaveGameSystem::Data().ChallengeLevel_StartLevelIndex = level;
}

void ChallengeLevelsDB::SetEarlyAccessStartLevel(int level) {
    SaveGameSystem::Data().ChallengeLevel_EarlyAccessLevelIndex = level;
}

Ref<CLRewardBaseDataSO> ChallengeLevelsDB::GetRewardBaseData(int zone) const {
    const auto& rewards = _rewardsBaseDataCollection->rewards;
    // The range check comes before the cast, so a negative index gives null and does not wrap
    // round to a huge one. The lookup by type relies on this when it passes on -1.
    return zone >= 0 && static_cast<size_t>(zone) < rewards.size() ? rewards[static_cast<size_t>(zone)] : nullptr;
}

Ref<CLRewardBaseDataSO> ChallengeLevelsDB::GetRewardBaseData(CLRewardType type) const {
    return GetRewardBaseData(GetRewardBaseDataIndex(type));
}

// Gives the first reward of that type, or -1 if there is none. The entries are dereferenced in the
// search, so they must not be null.
int ChallengeLevelsDB::GetRewardBaseDataIndex(CLRewardType type) const {
    const auto& rewards = _rewardsBaseDataCollection->rewards;
    const auto found =
        std::ranges::find(rewards, type, [](const Ref<CLRewardBaseDataSO>& reward) { return reward->type; });
    return found == rewards.end() ? -1 : static_cast<int>(found - rewards.begin());
}

bool ChallengeLevelsDB::IsZoneRewardGranted(int zone) {
    const std::vector<int>& rewarded = SaveGameSystem::Data().ChallengeLevels_RewardedZoneIndexes;
    return std::ranges::find(rewarded, zone) != rewarded.end();
}

Ref<CLRewardBaseDataSO> ChallengeLevelsDB::GrantZoneRewardIfEarned(int zone) {
    // A zone without levels passes this test, as all of its none are won; it then depends on
    // whether a reward is listed for it.
    if (IsZoneRewardGranted(zone) || !GetZoneLiveData(zone).AreAllLevelsSucceeded()) return nullptr;
    const Ref<CLRewardBaseDataSO> reward = GetRewardBaseData(zone);
    if (!reward) return nullptr;
    // Holds back the saves made while the reward is processed, so that the zone's mark and the
    // gift are written together. If they were written apart, a stop between them could lose the
    // gift or give it twice.
    const SaveGameSystem::OneSave oneSave;
    SaveGameSystem::Data().ChallengeLevels_RewardedZoneIndexes.push_back(zone);
    if (const Ref<Velmor::Rewards::ARewardDefinition> definition = reward->reward.Resolve())
        definition->ProcessReward(0); // its own amount
    else
        Log::Error("The reward of challenge zone {} gives nothing.", zone + 1);
    SaveGameSystem::Save();
    return reward;
}

// Takes the 5 of n's own ten if n is below it, otherwise the 5 of the next ten. For 23: (2 - 1) *
// 10 + 15 = 25. For 25 or 26: 2 * 10 + 15 = 35. For 4: (0 - 1) * 10 + 15 = 5.
int ChallengeLevelsDB::NextHigherNumberEndingWith5(int n) {
    return (n / 10 - (n < (n / 10) * 10 + 5 ? 1 : 0)) * 10 + 15;
}

ChallengeLevelRatingController::ChallengeLevelRatingController() {
    ChallengeLevelEvents::OnLevelLoadRequested.Subscribe(this, &ChallengeLevelRatingController::LevelLoadRequested);
    ChallengeLevelEvents::OnZoneRated.Subscribe(this, [](int zone) { ZoneRated(zone); });
}

void ChallengeLevelRatingController::LevelLoadRequested(int zone, int level) {
    _currentZoneIndex = zone;
    _currentLevelIndex = level;
}

// Appends without looking for an earlier entry, so a zone rated twice is listed twice.
void ChallengeLevelRatingController::ZoneRated(int zone) {
    SaveGameSystem::Data().ChallengeLevels_RatedZoneIndexes.push_back(zone);
    SaveGameSystem::Save();
}

}
