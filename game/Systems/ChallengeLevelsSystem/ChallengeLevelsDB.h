#pragma once

#include "engine/Core/Objects/Global.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "game/Systems/ChallengeLevelsSystem/CLZoneLiveData.h"
#include "game/Systems/ChallengeLevelsSystem/RewardSystem/CLRewardData.h"

#include <optional>
#include <utility>

namespace Ostrand::ChallengeLevels {

/// One level of a zone, as the game ships it. Its asset's name says its theme, for the library's captions.
class CLLevelBaseDataSO final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<CLLevelBaseDataSO>& type);

    bool isRVLevel = false; ///< A super level: the library opens it after an advert, or once enough of its zone is won.
    int unlockLevel = 0;    ///< The main level from which it is unlocked.
    Engine::Ref<Engine::Sprite> levelIcon;
    int zoneIndex = 0;
    int levelIndex = 0;
};

/// One zone, as the game ships it.
class CLZoneBaseDataSO final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<CLZoneBaseDataSO>& type);

    std::string zoneName;
    /// The main level at which it opens, before the shift to the stored start level.
    int zoneUnlockLevel = 0;
    Engine::Ref<Engine::Sprite> zoneCoverImage;
    std::vector<Engine::Ref<CLLevelBaseDataSO>> levels;
};

/// The zones in their order.
class CLZoneBaseDataCollectionSO final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<CLZoneBaseDataCollectionSO>& type);

    std::vector<Engine::Ref<CLZoneBaseDataSO>> zones;
};

/// A zone as shipped, with what the save holds of it. The live record is the save's own, looked up at each use, so
/// that it follows the save wherever that keeps it.
struct CLZoneData {
    void Init(const CLZoneBaseDataSO& base, int zoneIndex) {
        baseData = &base;
        _zoneIndex = zoneIndex;
    }
    CLZoneLiveData& liveData() const;

    Engine::Ref<const CLZoneBaseDataSO> baseData;

private:
    int _zoneIndex = 0;
};

/// The challenge zones and levels, joined with the player's progress in them. Every change is saved at once.
class ChallengeLevelsDB final : public Velmor::Core::ADatabase {
public:
    static void Describe(Engine::TypeBuilder<ChallengeLevelsDB>& type);

    /// Gives every shipped zone and level its live record in the save, keeping what the save had.
    void Init();
    /// A player who meets challenges already past their start level has zone 0 open at the level he is at.
    static void SetStartLevelForReturningUsers();

    const CLZoneData& GetZoneData(int zone) const { return _zones.at(static_cast<size_t>(zone)); }
    const std::vector<CLZoneData>& GetZones() const { return _zones; }
    CLZoneLiveData& GetZoneLiveData(int zone) const { return GetZoneData(zone).liveData(); }
    CLLevelLiveData& GetLevelLiveData(int zone, int level) const;
    int GetNumOfAllZones() const { return static_cast<int>(_zones.size()); }
    int GetNumOfLevelInZone(int zone) const;
    const std::string& GetZoneName(int zone) const { return GetZoneData(zone).baseData->zoneName; }
    int GetGeneralLevelIndex(int zone, int level) const;
    /// Throws `std::out_of_range` past the last level.
    std::pair<int, int> GetZoneAndLevelIndexes(int generalLevelIndex) const;
    std::optional<std::pair<int, int>> FindNextLevel(int zone, int level) const;

    void SetLevelSucceeded(int zone, int level, int finishTimeInSeconds);
    /// A level never played becomes failed; a won one stays won.
    void SetLevelFailed(int zone, int level);
    /// A level never played becomes unlocked by an advert.
    void SetLevelUnlocked(int zone, int level);
    void SetLevelUnlocked(int zone, int level, bool saveOnDisk);
    void UnlockLevel(int zone, int level);
    void UnlockZone(int zone);
    /// Opens the zone that an advert paid for, with the note that it has been shown, in one save, and then raises
    /// `OnZoneUnlockedWithRV`.
    void UnlockZoneForAdvert(int zone);
    void UnlockNextChallengeLevel();
    bool IsAnyLevelUnlocked() const;
    bool IsAnyLevelUnlockedButNotPlayed() const;

    static bool IsInGameOnboardingFinished();
    static void SetInGameOnboardingIsFinished();
    static void SetChallengeLevelStartLevel(int level);
    static void SetEarlyAccessStartLevel(int level);

    Engine::Ref<CLRewardBaseDataSO> GetRewardBaseData(int zone) const;
    Engine::Ref<CLRewardBaseDataSO> GetRewardBaseData(CLRewardType type) const;
    int GetRewardBaseDataIndex(CLRewardType type) const;
    /// Gives the zone's reward once all its levels are won, and only the first time: the record that it was given is
    /// saved with what it gives. The reward given, or null.
    Engine::Ref<CLRewardBaseDataSO> GrantZoneRewardIfEarned(int zone);
    static bool IsZoneRewardGranted(int zone);

    /// True once challenges have started, for the rest of the run.
    static bool IsStarted() { return *isStarted; }
    /// Whether they had already started.
    static bool MarkStarted() { return std::exchange(*isStarted, true); }

    /// The smallest number ending in 5 above `n`, for `n` of 0 or more.
    static int NextHigherNumberEndingWith5(int n);

private:
    Engine::Ref<CLZoneBaseDataCollectionSO> _zoneBaseDataCollection;
    Engine::Ref<CLRewardBaseDataCollectionSO> _rewardsBaseDataCollection;
    std::vector<CLZoneData> _zones;

    static inline Engine::Global<bool> isStarted;
};

/// Keeps the zones that the player rated. It never asks for a rating itself.
class ChallengeLevelRatingController final : public Engine::Object {
public:
    ChallengeLevelRatingController();

    bool ShouldShowRatingPopup() const { return false; }
    void LevelLoadRequested(int zone, int level);
    static void ZoneRated(int zone);

private:
    int _currentZoneIndex = -1;
    int _currentLevelIndex = -1;
};

}
