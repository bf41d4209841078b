#pragma once

#include "engine/Physics/RigidBody.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Player/Player.h"
#include "tests/Support/EngineTest.h"

namespace Ostrand::Game {

/// Stands in for the game controller, which needs the base scene: a level that runs until told otherwise, whose
/// guards' sight meets every layer, and which keeps what its things told it.
struct StandInLevel final : Engine::Object, ILevelLoop {
    bool IsLevelRunningNormally() const override { return isRunning; }
    void SetCurrentLevelFailed(Core::ELevelFailReason reason, int /*catLevelFailImageIndex*/) override {
        losses.push_back(reason);
    }
    void SetCurrentLevelFinishedSuccessfully() override { ++wins; }
    void SetCatDidTheFirstMovementInCurrentLevel() override { ++firstMoves; }
    void PlayElectricShockFeedback() override { ++shocks; }
    void PlayObjectDropFeedback() override { ++drops; }
    void PlayTankBulletCreateFeedback(bool /*doHaptics*/) override { ++bulletsMade; }
    void PlayTankBulletDestroyFeedback(bool /*doHaptics*/) override { ++bulletsEnded; }
    Engine::LayerMask PoliceVisionLayerMask() const override { return Engine::LayerMask::All(); }
    Engine::LayerMask PoliceDetectionLayerMask() const override { return Engine::LayerMask::All(); }

    bool isRunning = true;
    std::vector<Core::ELevelFailReason> losses;
    int wins = 0;
    int firstMoves = 0;
    int shocks = 0;
    int drops = 0;
    int bulletsMade = 0;
    int bulletsEnded = 0;
};

/// A level's things around the game's own cat, in a stand-in level.
class LevelTest : public Engine::EngineTest {
protected:
    LevelTest() {
        MountGameContent();
        LevelLoop::Register(level);
    }
    ~LevelTest() override {
        // A test has no cosmetics and no abilities, which a game always has: the cat keeps the skin that it was made
        // with, and casts nothing.
        EXPECT_THAT(TakeErrors(), testing::Each(testing::AnyOf(testing::HasSubstr("CosmeticsSystem"),
                                                               testing::HasSubstr("AbilitySystem not found"))));
    }

    /// The cat, far from everything, standing wherever the test puts it.
    Player& SpawnCat() {
        Player& cat = *Spawn("{template: Level/Cat, at: [50, 50]}").GetComponent<Player>();
        cat.GetComponent<Engine::RigidBody>()->SetKinematic(true);
        return cat;
    }

    StandInLevel level;
};

}
