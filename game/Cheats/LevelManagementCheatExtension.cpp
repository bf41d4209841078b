/*
 * Lets a tester type a level number, jump to that level and clear its guards. The typed number is
 * kept apart from the level in play: setting it just stores it, and `LoadLevel` acts on it. The
 * controller is reached through a static pointer that `Initialize` fills before the single page
 * exists.
 */
#include "game/Cheats/LevelManagementCheatExtension.h"

#include "engine/Scene/Scene.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Game/Objects/Police/Police.h"
#include "game/Systems/LevelActionQueue/ActionQueueSystem.h"

namespace Ostrand::Cheats {

using namespace Engine;
using Velmor::LevelManagement::LevelManagerEvents;

ENGINE_TYPE(LevelManagementCheatExtension, Object);

void LevelManagementCheatExtension::Initialize(Velmor::LevelManagement::ILevelManager& manager,
                                               Core::ILevelController& controller) {
    // Later calls change nothing, so the page keeps the first manager and controller.
    if (*instance) return;
    *levelManager = &manager;
    *levelController = &controller;
    *instance = std::unique_ptr<LevelManagementCheatExtension>(new LevelManagementCheatExtension());
}

LevelManagementCheatExtension::LevelManagementCheatExtension() {
    // The level in play changes without the console's doing, so each loaded scene prompts it to
    // read the number again.
    LevelManagerEvents::OnCurrentSceneLoaded.Subscribe(this, [this] { OnPropertyChanged("LevelNumber"); });
}

void LevelManagementCheatExtension::ListOptions(Velmor::UI::DebugOptionList& list) {
    list.Integer(
            "LevelNumber", [this] { return LevelNumber(); }, [this](int number) { SetLevelNumber(number); })
        .Text("LevelID", [] { return LevelID(); })
        .Button("LoadLevel", [this] { LoadLevel(); })
        .Button("DestroyAllGuards", [] { DestroyAllGuards(); });
}

int LevelManagementCheatExtension::LevelNumber() const {
    return *levelController ? (*levelController)->CurrentLevel() : 0;
}

// The field goes on showing the level being played until the new one loads.
void LevelManagementCheatExtension::SetLevelNumber(int number) {
    Log::Info("LevelNumber: {}", number);
    OnPropertyChanged("LevelNumber");
    _levelNumber = number;
}

std::string LevelManagementCheatExtension::LevelID() {
    const std::vector<Ref<Scene>> scenes = Scenes::All();
    // Searched from the end, so with scenes A and B followed by an empty entry, the name is B's.
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
        if (*scene) return (*scene)->Name();
    return "";
}

// A number that was never typed, or is no level's, would start and store level index -1 or below.
void LevelManagementCheatExtension::LoadLevel() {
    if (_levelNumber < 1) return Log::Warning("Type a level number of 1 or more before loading a level.");
    Core::ILevelController& controller = **levelController;
    // Emptied before the new level starts, so actions queued in the old one are no longer waiting
    // when it begins.
    if (const auto queues = Velmor::Systems::SystemProvider::Get<Core::ActionQueueSystem>()) queues->EmptyQueues();
    controller.ResetLastReachedCheckpointNumber();
    // Players count levels from 1 and the controller from 0: a typed 12 starts and saves index 11.
    controller.StartLevel(_levelNumber - 1);
    controller.SaveLevelIndex(_levelNumber - 1);
    controller.ValidateAndCompletePreviousProgress();
}

void LevelManagementCheatExtension::DestroyAllGuards() {
    // Removes the guard's whole entity, not just its `Police` component.
    for (const Ref<Game::Police>& guard : Scenes::FindAll<Game::Police>()) guard->GetEntity().Destroy();
}

}
