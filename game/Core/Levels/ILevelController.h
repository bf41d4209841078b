#pragma once

#include "game/Core/Levels/LevelFailReason.h"

namespace Ostrand::Core {

/// Runs one kind of level: the main levels, or the challenges.
class ILevelController {
public:
    virtual ~ILevelController() = default;

    // As in `ILevelProgressProvider`.
    virtual int CurrentProgressionIndex() const = 0;
    virtual int CurrentLevelIndex() const = 0;
    virtual int CurrentLevel() const = 0;

    virtual bool WasSkippedByWatchingAd() const = 0;
    virtual void SetWasSkippedByWatchingAd(bool wasSkipped) = 0;

    virtual void StartLevel(int levelIndex) = 0;
    virtual void StartCurrentLevel() = 0;
    virtual void SetCurrentLevelFinishedSuccessfully() = 0;
    virtual void UnloadCurrentLevelScene(bool shouldLoadNewLevelAfterUnload) = 0;
    /// Makes it the current level, and stores that.
    virtual void SaveLevelIndex(int index) = 0;
    virtual void OnCurrentLevelSceneLoaded() = 0;
    /// Finishes the steps of progress that the current level is already past.
    virtual void ValidateAndCompletePreviousProgress() = 0;
    virtual void SetCurrentLevelFailed(ELevelFailReason reason, int catLevelFailImageIndex) = 0;
    virtual void SetCurrentProgression(int progressionIndex) = 0;
    virtual void ResetLastReachedCheckpointNumber() = 0;
};

/// Switches between the kinds of level.
class ILevelFlowController {
public:
    virtual ~ILevelFlowController() = default;

    virtual void FinishChallengeLevelModeAndStartNextNormalLevel() = 0;
};

}
