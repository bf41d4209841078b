/*
 * Builds the cheat console in two steps: creation checks the build and wires the button, and the
 * first frame makes the console and registers its pages. Pages tied to a running game object are
 * single instances, made by `Initialize` and fetched by `Instance`. The others belong to `_pages`
 * and live as long as this component.
 */
#include "game/Cheats/CheatSetup.h"

#include "game/Cheats/ChristmasCheatExtension.h"
#include "game/Cheats/LevelManagementCheatExtension.h"
#include "game/Core/Boot/BuildPersistentInfo.h"
#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/LevelManagement/LevelController.h"
#include "game/Systems/FriendInvite/FriendInviteSystem.h"
#include "game/Systems/PetCareSystem/PetCareSystem.h"

namespace Ostrand::Cheats {

using namespace Engine;

ENGINE_TYPE(CheatSetup, Component);

void CheatSetup::Describe(TypeBuilder<CheatSetup>& type) {
    type.Field("console", &CheatSetup::console).Field("openButton", &CheatSetup::openButton);
}

void CheatSetup::OnCreate() {
    // Returns before the button is wired, so in other builds a press has no handler from here.
    if (!Core::BuildPersistentInfo::IsDevelopmentBuild()) return GetEntity().Destroy();
    openButton->OnClick.Subscribe(this, &CheatSetup::OpenConsole);
}

// After the game controller has made the level controller.
void CheatSetup::OnFirstFrame() {
    _console = &Instantiate(*console.Load());
    Velmor::UI::DebugConsole& pages = *_console;

    // Without a game controller these two pages are left out. `Initialize` has to come before
    // `Instance`, which gives null until then and is dereferenced here.
    if (const Ref<Game::GameController> game = Game::GameController::Instance()) {
        LevelManagementCheatExtension::Initialize(game->LevelManager(), game->NormalLevelController());
        RenderScaleCheatExtension::Initialize(game->RenderScaleAdjuster());
        pages.RegisterOptions(*LevelManagementCheatExtension::Instance());
        pages.RegisterOptions(*RenderScaleCheatExtension::Instance());
    }
    if (const Ref<Core::NotificationSystem> reminders = Core::NotificationSystem::Instance()) {
        NotificationCheatExtension::Initialize(*reminders);
        pages.RegisterOptions(*NotificationCheatExtension::Instance());
    }
    EconomyCheatExtension::Initialize();
    pages.RegisterOptions(*EconomyCheatExtension::Instance());

    _pages.push_back(PetPage());
    _pages.push_back(std::make_unique<ChallengeLevelsCheatExtensions>());
    _pages.push_back(std::make_unique<FriendInviteCheatExtension>());
    _pages.push_back(std::make_unique<AbilitiesCheatExtension>());
    _pages.push_back(std::make_unique<QuestsCheatExtension>());
    _pages.push_back(std::make_unique<FollowerCheatExtension>());
    _pages.push_back(std::make_unique<DebuggerCheatExtensions>());
    _pages.push_back(std::make_unique<ChristmasCheatExtension>());
    // The pages are held by pointer, so the objects registered here stay at the same address even
    // if the vector moves its elements.
    for (const std::unique_ptr<ACheatExtensions>& page : _pages) pages.RegisterOptions(*page);
}

// The pet page reaches the pet feature through its callbacks, which only this set-up assigns.
std::unique_ptr<FeedTheKittyCheatExtensions> CheatSetup::PetPage() {
    auto page = std::make_unique<FeedTheKittyCheatExtensions>();
    // Looked up at each press rather than once, so the page can be made before the pet system
    // exists. While there is none, the pet buttons do nothing.
    const auto pets = [] { return Velmor::Systems::SystemProvider::Get<PetCare::PetCareSystem>(); };
    page->GainKittyFood = [pets](int amount) {
        if (const auto system = pets()) system->GainFoodWithoutCollecting(amount);
    };
    page->GainKittyBrush = [pets](int amount) {
        if (const auto system = pets()) system->GainBrushWithoutCollecting(amount);
    };
    page->GainKittyLaser = [pets](int amount) {
        if (const auto system = pets()) system->GainKittyLaserWithoutCollecting(amount);
    };
    page->OnSetKittySad = [pets] {
        if (const auto system = pets()) system->SetPetSad();
    };
    page->OnSetKittyDirty = [pets](float amount) {
        if (const auto system = pets()) system->SetPetDirty(amount);
    };
    // A static call that needs no pet system, and the same one that the friend invite page makes.
    page->OnResetFriendInviteReward = [] { Friends::FriendInviteSystem::SetFriendInviteRewardClaimed(false); };
    return page;
}

void CheatSetup::OpenConsole() {
    // A press before the first frame finds no console and is ignored.
    if (_console) _console->Open();
}

}
