#pragma once

#include "engine/Physics/Collider.h"
#include "framework/Audio/AudioDefinitions.h"
#include "game/UI/Onboarding/OnboardingObject.h"

#include <memory>

namespace Ostrand::Game {

/// The cat as the level's props see it.
class IPropCat {
public:
    virtual ~IPropCat() = default;

    virtual bool IsBig() const = 0;
    virtual void SetEnteredACabinet() = 0;
    virtual void SetExitedACabinet() = 0;
    virtual void SetHidingBoxFeatureEnabled() = 0;
    virtual void SetCatFoodIsEaten(bool isInstant) = 0;
};

/// How the props reach the cat and the level loop. Until the game installs its own (see `GameLevelLinks.h`), no
/// collider is the cat and no level runs, so props stay as they are.
class LevelLinks {
public:
    virtual ~LevelLinks() = default;

    /// The cat whose collider this is, or null.
    virtual IPropCat* CatOf(const Engine::Collider& collider) = 0;
    /// The cat of the current level, or null.
    virtual IPropCat* Cat() = 0;
    virtual bool IsLevelRunningNormally() const = 0;
    /// The cat has reached the exit.
    virtual void SetCurrentLevelFinishedSuccessfully() = 0;

    static LevelLinks& Installed();
    /// Null puts back the one that knows no cat.
    static void Install(std::unique_ptr<LevelLinks> links);
};

/// Plays a prop's sound, when there is an audio manager to play it.
void PlayPropSound(const Velmor::Audio::Sfx& sound);

/// Tells the level's onboarding that the player has done this.
void AddInGameActionNotifier(Onboarding::EOnboardingConstants action);

}
