#pragma once

#include "engine/App/Application.h"
#include "framework/Systems/SystemProvider.h"
#include "tests/Support/AtLevel.h"
#include "tests/Support/EngineTest.h"

namespace Mirrowen {

/// The whole game as it ships, on a fixed clock and a new data folder, for what a script cannot reach. Stored settings
/// and `LocalSettings` may be changed before it starts, and `WriteContent` hides files of the game's content.
class GameTest : public Engine::EngineTest {
protected:
    GameTest();

    /// As far as the first frame of the boot scene.
    void Launch();
    /// Launches, and plays until the base scene is open.
    void Start();
    /// As a player would. What was stored can then be changed, and the game started again.
    void Quit();
    /// Steps until the condition holds; false when the time ran out first.
    static bool StepUntil(const std::function<bool()>& condition, double seconds = 20);
    static bool IsInBaseScene();
    /// Whether the store has answered, so that products can be bought.
    static bool IsStoreReady();

    template <class T> static T& System() { return *Velmor::Systems::SystemProvider::Get<T>(); }

    /// What the next launch is made with.
    Engine::AppOptions options;
    /// False keeps the base scene's game controller from starting, so that no level loads at the start and no level
    /// loop runs: for tests of what stands beside the levels, or that load levels of their own.
    bool playsLevels = true;

private:
    std::unique_ptr<Engine::Application> _application;
};

}
