#pragma once

#include "engine/Scene/Layer.h"
#include "game/Core/Levels/LevelFailReason.h"

namespace Ostrand::Game {

/// The level as the cat, its guards and its props see it. The game controller is the level while it lives; a scene
/// without one, such as a test, may register a stand-in.
class ILevelLoop {
public:
    virtual ~ILevelLoop() = default;

    /// True while a level is being played: hazards, guards, pickups and the exit act only then.
    virtual bool IsLevelRunningNormally() const = 0;
    /// While the level's start (a camera tour, a panel) keeps the cat still; it lets it go when that is over.
    virtual bool IsHoldingPlayerInput() const { return false; }
    virtual void SetCurrentLevelFailed(Core::ELevelFailReason reason, int catLevelFailImageIndex) = 0;
    /// The cat has reached the exit.
    virtual void SetCurrentLevelFinishedSuccessfully() = 0;
    virtual void SetCatDidTheFirstMovementInCurrentLevel() = 0;
    virtual void PlayElectricShockFeedback() = 0;
    /// A random sound of something falling over.
    virtual void PlayObjectDropFeedback() = 0;
    virtual void PlayTankBulletCreateFeedback(bool doHaptics) = 0;
    virtual void PlayTankBulletDestroyFeedback(bool doHaptics) = 0;
    /// What cuts a guard's drawn cone.
    virtual Engine::LayerMask PoliceVisionLayerMask() const = 0;
    /// What a guard's look at the cat meets.
    virtual Engine::LayerMask PoliceDetectionLayerMask() const = 0;
};

struct LevelLoop {
    /// The level registered last, while it lives; otherwise one that never runs, in which every call does nothing.
    static ILevelLoop& Current();
    /// The level must derive from `Object`; it stops counting when it is destroyed.
    static void Register(ILevelLoop& level);
    static void Unregister(const ILevelLoop& level);
};

}
