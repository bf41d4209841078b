/*
 * Builds the application for a test, steps it on a fixed clock and takes it down again. The
 * constructor prepares the options and the data folder but launches nothing, so a test can still
 * change both. Launch, Start and Quit can then follow one another repeatedly on the same folder.
 */
#include "tests/app/GameTest.h"

#include "app/Mirrowen.h"
#include "engine/Core/Storage/DataFolder.h"
#include "engine/Core/Storage/StoredSettings.h"
#include "engine/Scene/Scene.h"
#include "framework/Purchasing/IIAPSystem.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"

namespace Mirrowen {

using namespace Engine;

GameTest::GameTest() : options(Options()) {
    options.info.isDevelopmentBuild = false;
    options.contentFolders.push_back(folder / "content");
    options.seed = 1;
    options.utcStart = DateTime(2026, 6, 15, 12, 0, 0, EDateTimeKind::Utc);
    // The folder has to be open before the first stored setting is written.
    DataFolder::Open(folder / "data");
    // The club's adoption would stand over every level from the second on: these players have met it.
    StoredSettings::SetInt(Ostrand::Subscriptions::SubscriptionService::AdoptedKey, 1);
}

void GameTest::Launch() {
    // Before the controller's first frame, which starts the stored level.
    Scenes::OnLoaded.Subscribe(this, [this](Scene& scene) {
        if (playsLevels || scene.Name() != "Base") return;
        for (const Ref<Ostrand::Game::GameController>& controller :
             Scenes::FindAll<Ostrand::Game::GameController>(EInclude::Inactive))
            controller->SetEnabled(false);
    });
    _application = std::make_unique<Application>(options);
}

void GameTest::Start() {
    Launch();
    ASSERT_TRUE(StepUntil(IsInBaseScene)) << "The gate did not open.";
}

void GameTest::Quit() {
    _application.reset();
    // The application is destroyed first, and the same folder is opened again afterwards, so the
    // next launch finds what this one stored.
    Reboot();
    DataFolder::Open(folder / "data");
}

bool GameTest::StepUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before any frame, so one that already holds costs no time.
    for (double waited = 0; !condition(); waited += Loop::FixedFrame) {
        if (waited > seconds) return false;
        StepFrames();
    }
    return true;
}

bool GameTest::IsInBaseScene() {
    return static_cast<bool>(Scenes::Named("Base"));
}

bool GameTest::IsStoreReady() {
    return System<Velmor::Purchasing::IIAPSystem>().IsInitialized();
}

}
