#pragma once

#include "engine/Scene/Component.h"
#include "game/Core/Actors/IPlayer.h"
#include "game/Core/Actors/KillAttemptValidator.h"
#include "game/Core/Actors/PlayerPositionProvider.h"

namespace Ostrand::Game {

class Police;
class PlayerMovementController;
class PlayerSafeArea;

enum class EPlayerState { None, Normal, Caught, Electrocuted, Teleporting, HitByBullet };
ENGINE_ENUM(EPlayerState, None, Normal, Caught, Electrocuted, Teleporting, HitByBullet);

/// The states of the cat's animator, by name.
enum class EPlayerAnimationName {
    IdleMove,
    Catched,
    Electrized,
    Teleport,
    IdleMoveToHidden,
    HiddenToIdleMove,
    HitByBullet
};
ENGINE_ENUM(EPlayerAnimationName, IdleMove, Catched, Electrized, Teleport, IdleMoveToHidden, HiddenToIdleMove,
            HitByBullet);

/// The cat that the player steers through a level. Every level holds one; the level's things reach it through
/// `Instance`. Each loss is told to the current level controller, once, while the level runs.
class Player final : public Engine::Component, public Core::IPlayer, public Core::IPlayerPositionProvider {
public:
    static void Describe(Engine::TypeBuilder<Player>& type);

    static constexpr float ImmunityCooldown = 3;
    static constexpr std::string_view PlayerDefaultLayer = "Cat";
    static constexpr std::string_view PlayerImmunityLayer = "CatImmuneToGuards";

    /// The cat that was created last; empty once it is destroyed with its scene.
    static Engine::Ref<Player> Instance() { return *instance; }

    PlayerMovementController& PlayerMovement() const { return *playerMovement; }
    EPlayerState CurState() const { return _curState; }
    bool IsBig() const { return _isBig; }
    bool IsBusy() const { return _isBusy; }
    bool IsHidingBoxFeatureEnabled() const { return _isHidingBoxFeatureEnabled; }
    bool IsCurrentlyHidingInBox() const { return _isCurrentlyHidingInBox; }
    bool IsInsideCabinet() const { return _isInsideCabinet; }
    Engine::Vec3 Position() const override;
    Engine::Vec3 Forward() const override;

    // Losses; each is ignored unless the level runs normally.
    void SetCaught(Police& guard);
    void SetElectrocuted();
    void SetHitByBullet();

    void PausePlayerMovement();
    void ResumePlayerMovement();
    /// Back on its feet where it stands, held for a moment and then immune to guards for a while.
    void SetUpRespawn();
    void SetEnteredACabinet();
    void SetExitedACabinet();
    void SetScaleForCabinet();
    void ResetScaleFromCabinet();
    void SetCatFoodIsEaten(bool isInstant);
    void SetHidingBoxFeatureEnabled();
    void ResetForChallengeLevelRoom(bool isShootingEnabled, bool isHidingEnabled, bool hasEatenFood);

    bool IsInTheSafeArea() const { return !_currentActiveSafeAreas.empty(); }
    void TryAddActiveSafeArea(PlayerSafeArea& area);
    void TryRemoveActiveSafeArea(PlayerSafeArea& area);

private:
    // Filled in with the cat.
    Engine::Ref<PlayerMovementController> playerMovement;
    EPlayerState _curState = EPlayerState::None;
    bool _isBig = false;
    bool _isBusy = false;
    bool _isHidingBoxFeatureEnabled = false;
    bool _isCurrentlyHidingInBox = false;
    bool _isInsideCabinet = false;
    std::vector<Engine::Ref<PlayerSafeArea>> _currentActiveSafeAreas;

    static inline Engine::Global<Engine::Ref<Player>> instance;
};

}
