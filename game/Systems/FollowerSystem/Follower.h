#pragma once

#include "engine/Animation/Animator.h"
#include "game/Core/Actors/PlayerFollower.h"
#include "game/Core/Levels/LevelFailReason.h"
#include "game/Core/Levels/LevelType.h"

namespace Ostrand::Followers {

/// The companion's object: trails the cat from each level's load until it is won or lost, and walks as it goes.
class Follower final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Follower>& type);

    void Initialize();
    void Dispose();

private:
    void OnMoveSpeed(float speed);
    void OnLevelLoaded(int levelIndex);
    void OnLevelSuccess(Core::ELevelType type, int levelIndex);
    void OnLevelFail(Core::ELevelType type, Core::ELevelFailReason reason, int failImageIndex);
    void OnRevived();

    Engine::Ref<Core::PlayerFollower> playerFollower;
    Engine::Ref<Engine::Animator> animator;
};

}
