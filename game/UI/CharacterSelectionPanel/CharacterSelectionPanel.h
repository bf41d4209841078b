/*
 * Declares the remote settings that decide when the cat panel opens, and the panel that reads
 * them. MainCharacterSelectionConfigParameter hands out the selected config, and the panel
 * compares it with the player's progress when a level loads.
 */
#pragma once

#include "engine/Ui/Controls/Button.h"
#include "game/Core/Remote/RemoteParameter.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::UI {

struct MainCharacterSelectionConfigData {
    static void Describe(Engine::TypeBuilder<MainCharacterSelectionConfigData>& type);

    // Off by default, so the panel stays closed unless a config turns it on.
    bool IsMainCharacterSelectionPanelEnabled = false;
    int MainCharacterSelectionPanelAppearLevel = 1;
};

struct AllTGsMainCharacterSelectionConfigData : Core::AllTGsOf<MainCharacterSelectionConfigData> {};

class MainCharacterSelectionConfigParameter final
    : public Core::RemoteParameter<MainCharacterSelectionConfigParameter, AllTGsMainCharacterSelectionConfigData> {
    Core::RemoteRules Rules() const override { return {.logName = "MainCharacterSelectionRemoteConfigParameter"}; }
};

/// Lets a new player pick a cat to own and wear: once, at exactly the level that a remote value names.
class CharacterSelectionPanel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CharacterSelectionPanel>& type);

    static bool IsCharacterSelectionShown();
    void HandleCharacterSelection(int catIndex);

private:
    void OnCreate() override;
    void HandleLevelLoaded();
    void Complete();

    // The order matters: a button's position here is the index looked up in skins.
    std::vector<Engine::Ref<Engine::Button>> catButtons;
    std::vector<Core::SkinRef> skins; ///< One for each button.
    Engine::Ref<Engine::Entity> selectionMark;
    Engine::Ref<Engine::Button> letsGoButton;
    Engine::Ref<Engine::Entity> visualEffectsContainer;
    Engine::Ref<Engine::Entity> panelParent;
    // Stays 0 until a button is clicked, which makes the first skin the default choice.
    int _selectedCatIndex = 0;
};

}
