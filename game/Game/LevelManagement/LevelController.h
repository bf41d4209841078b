#pragma once

#include "engine/Core/Math/Math.h"
#include "framework/Core/Database/DatabaseProvider.h"
#include "game/Core/Levels/ILevelController.h"
#include "game/Core/Progress/ProgressProviders.h"

#include <optional>

namespace Engine {

class Transform;

}

namespace Ostrand::Game {

class GameController;

/// Where a revived cat stands in a multi-stage level.
struct CheckpointData {
    int CheckpointNumber = 0; ///< The room's index + 2.
    Engine::Vec3 Position{0};
    Engine::Quat Rotation{1, 0, 0, 0};
};

struct LevelUtility {
    static constexpr std::string_view LevelPrefix = "Level_";
    /// "Level_1" for index 0.
    static std::string GetLevelName(int index);
};

/// How many main levels there are, for whoever wants to know.
class LevelConfig final : public Velmor::Core::ADatabase {
public:
    static void Describe(Engine::TypeBuilder<LevelConfig>& type);

    int NumberOfLevels() const { return numberOfLevels; }

private:
    int numberOfLevels = 0;
};

/// Plays the main levels, normal, multi-stage and seamless: loads them, records wins and losses, keeps the last
/// checkpoint for a revive, and carries out what the player asks for after a loss.
class LevelController final : public Engine::Object,
                              public Core::ILevelController,
                              public Core::ILevelProgressProvider {
public:
    static constexpr std::string_view IOKey_LastNormalLevelIndex = "LastLevelIndex";
    static constexpr std::string_view IOKey_MaxUnlockedNormalLevelIndex = "MaxUnlockedLevelIndex";
    static constexpr std::string_view IOKey_LoopingNormalLevelIndex = "LoopingLevelIndex";
    /// The furthest main level index that a stored setting may hold; far beyond any player, and far from overflowing.
    static constexpr int LastLevelIndex = 1'000'000;
    static constexpr std::string_view Str_Level = "Level_";

    explicit LevelController(GameController& gameController);

    /// Subscribes to the requests of the level's screens.
    void Init();
    void IO_LoadLastNormalLevelIndex();
    void IO_LoadMaxUnlockedNormalLevelIndex();
    /// The stored index, clamped to 0 to `LastLevelIndex`; one out of range is logged and stored clamped.
    static int StoredLevelIndex(std::string_view key);

    int CurrentProgressionIndex() const override { return _currentProgressionIndex; }
    int CurrentProgression() const override { return _currentProgressionIndex + 1; }
    int CurrentLevelIndex() const override { return _curNormalLevelIndex; }
    int CurrentLevel() const override { return _curNormalLevelIndex + 1; }
    int MaxUnlockedNormalLevelIndex() const { return _maxUnlockedNormalLevelIndex; }
    const std::optional<CheckpointData>& LastReachedCheckpointNumber() const { return _lastReachedCheckpointNumber; }

    bool WasSkippedByWatchingAd() const override { return _wasSkippedByWatchingAd; }
    void SetWasSkippedByWatchingAd(bool wasSkipped) override { _wasSkippedByWatchingAd = wasSkipped; }

    void StartLevel(int levelIndex) override;
    void StartCurrentLevel() override { StartLevel(_curNormalLevelIndex); }
    void LoadCurrentLevelSceneNow() { LoadLevel(_curNormalLevelIndex); }
    void SetCurrentLevelFinishedSuccessfully() override;
    void UnloadCurrentLevelScene(bool shouldLoadNewLevelAfterUnload) override;
    void SaveLevelIndex(int index) override;
    void OnCurrentLevelSceneLoaded() override;
    void ValidateAndCompletePreviousProgress() override;
    void SetCurrentLevelFailed(Core::ELevelFailReason reason, int catLevelFailImageIndex) override;
    void SetCurrentProgression(int progressionIndex) override { _currentProgressionIndex = progressionIndex; }
    void ResetLastReachedCheckpointNumber() override { _lastReachedCheckpointNumber.reset(); }
    void SetMaxUnlockedNormalLevelIndex(int index);

    /// The stored "LoopingLevelIndex" with the index appended, or -1.
    static int IO_GetRandomLoopingNormalLevelSceneIndex(int logicalLevelIndex);

private:
    void LoadLevel(int levelIndex);
    static bool IsBrokenContent(std::exception_ptr error);
    /// Goes on to the next level past one whose content cannot be loaded, so that the player is never stuck.
    void SkipBrokenLevel(int levelIndex);
    static constexpr int MostBrokenLevelsInARow = 100;
    bool IsLevelManagerBusy() const;
    void UpdateLevelIndexAfterLevelFinish();
    void IO_SaveLastNormalLevelIndex() const;
    void IO_SaveMaxUnlockedNormalLevelIndex() const;
    void RestorePlayerToLastCheckpoint() const;

    void HandleLevelCheckpointReached(Engine::Transform& checkpoint, int roomIndex);
    void HandleTryAgainButtonPressed();
    void Restart();
    void HandleRevive();
    void HandleInstantRevive();
    void HandleSkipLevelButtonPressed();
    void HandleCatMadeTheFirstMove(int levelNumber);

    Engine::Ref<const LevelConfig> _levelConfig;
    GameController* _gameControllerInstance;
    int _currentProgressionIndex = 0;
    int _curNormalLevelIndex = 0;
    int _maxUnlockedNormalLevelIndex = 0;
    std::optional<CheckpointData> _lastReachedCheckpointNumber;
    bool _wasSkippedByWatchingAd = false;
    bool _isWaitingForLoad = false;
    int _brokenLevelsInARow = 0;
};

}
