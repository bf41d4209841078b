/*
 * Connects the props to the real player and game controller by forwarding `LevelLinks` calls to
 * them, looked up anew on each call. Props see the player through an `IPropCat` adapter. Without a
 * player they get null, and without a controller no level counts as running and finishing one does
 * nothing.
 */
#pragma once

// The props' links to the real cat and game controller. Include it once, where the game controller is built, and call
// `InstallGameLevelLinks()` when it is created.

#include "engine/Physics/RigidBody.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Props/LevelLinks.h"

namespace Ostrand::Game {

class GameLevelLinks final : public LevelLinks {
public:
    IPropCat* CatOf(const Engine::Collider& collider) override {
        Engine::Ref<Player> player = collider.GetEntity().GetComponent<Player>();
        // The player may sit on the entity of the rigid body rather than on the collider's own, so
        // the body is tried second.
        if (!player && collider.Body()) player = collider.Body()->GetEntity().GetComponent<Player>();
        return Link(player);
    }
    IPropCat* Cat() override { return Link(Player::Instance()); }
    bool IsLevelRunningNormally() const override {
        const Engine::Ref<GameController> controller = GameController::Instance();
        return controller && controller->IsLevelRunningNormally();
    }
    void SetCurrentLevelFinishedSuccessfully() override {
        if (const Engine::Ref<GameController> controller = GameController::Instance())
            controller->CurrentLevelController().SetCurrentLevelFinishedSuccessfully();
    }

private:
    // Forwards without a null check, so `player` must be set before use, which `Link` does.
    class PlayerCat final : public IPropCat {
    public:
        bool IsBig() const override { return player->IsBig(); }
        void SetEnteredACabinet() override { player->SetEnteredACabinet(); }
        void SetExitedACabinet() override { player->SetExitedACabinet(); }
        void SetHidingBoxFeatureEnabled() override { player->SetHidingBoxFeatureEnabled(); }
        void SetCatFoodIsEaten(bool isInstant) override { player->SetCatFoodIsEaten(isInstant); }

        Engine::Ref<Player> player;
    };

    // Each call with a player returns the same adapter, pointed at that player. It belongs to
    // these links, so callers must not delete it or use it after the links are replaced.
    IPropCat* Link(Engine::Ref<Player> player) {
        if (!player) return nullptr;
        _cat.player = player;
        return &_cat;
    }

    PlayerCat _cat;
};

inline void InstallGameLevelLinks() {
    LevelLinks::Install(std::make_unique<GameLevelLinks>());
}

}
