#pragma once

#include "engine/Content/AssetReference.h"
#include "engine/Ui/Controls/Button.h"
#include "framework/UI/Debugging/Console/DebugConsole.h"
#include "game/Cheats/GameCheatExtensions.h"
#include "game/Cheats/PlayCheatExtensions.h"

namespace Ostrand::Cheats {

/// A development build's cheats: it makes the console and its pages, and the button that opens it. Any other build
/// has none of them: the set-up takes itself and its button away at once.
class CheatSetup final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CheatSetup>& type);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OpenConsole();
    static std::unique_ptr<FeedTheKittyCheatExtensions> PetPage();

    Engine::AssetReferenceOf<Velmor::UI::DebugConsole> console; ///< With a canvas of its own.
    Engine::Ref<Engine::Button> openButton;

    Engine::Ref<Velmor::UI::DebugConsole> _console;
    std::vector<std::unique_ptr<ACheatExtensions>> _pages;
};

}
