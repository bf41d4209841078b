/*
 * Opens a panel of skins when a normal level loads, and passes the player's choice on to
 * CharacterSelection. HandleLevelLoaded checks that no choice was made yet, then the remote
 * config, then the main level. Clicks on the cat buttons move the mark and store an index, which
 * Complete turns into a skin.
 */
#include "game/UI/CharacterSelectionPanel/CharacterSelectionPanel.h"

#include "engine/Animation/Tween.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Systems/MainCharacterSelectionSystem/CharacterSelection.h"
#include "sdk/VelmorSDKBehaviour.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(CharacterSelectionPanel, Component);

REMOTE_PARAMETER(MainCharacterSelectionConfigParameter);

namespace {

constexpr float CelebrationSeconds = 2;

}

void MainCharacterSelectionConfigData::Describe(TypeBuilder<MainCharacterSelectionConfigData>& type) {
    type.Field("IsMainCharacterSelectionPanelEnabled",
               &MainCharacterSelectionConfigData::IsMainCharacterSelectionPanelEnabled)
        .Field("MainCharacterSelectionPanelAppearLevel",
               &MainCharacterSelectionConfigData::MainCharacterSelectionPanelAppearLevel);
}

void CharacterSelectionPanel::Describe(TypeBuilder<CharacterSelectionPanel>& type) {
    type.Field("catButtons", &CharacterSelectionPanel::catButtons)
        .Field("skins", &CharacterSelectionPanel::skins)
        .Field("selectionMark", &CharacterSelectionPanel::selectionMark)
        .Field("letsGoButton", &CharacterSelectionPanel::letsGoButton)
        .Field("visualEffectsContainer", &CharacterSelectionPanel::visualEffectsContainer)
        .Field("panelParent", &CharacterSelectionPanel::panelParent);
}

// Tells whether the choice has been completed, not whether the panel is on screen now.
bool CharacterSelectionPanel::IsCharacterSelectionShown() {
    return MainCharacterSelection::CharacterSelection::IsCompleted();
}

void CharacterSelectionPanel::HandleCharacterSelection(int catIndex) {
    if (IsCharacterSelectionShown()) return;
    _selectedCatIndex = catIndex;
    // Keeping the local placement gives the mark the same offset on whichever button becomes its
    // parent.
    selectionMark->SetParent(catButtons.at(catIndex)->GetEntity(), EKeep::Local);
}

void CharacterSelectionPanel::OnCreate() {
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &CharacterSelectionPanel::HandleLevelLoaded);
    letsGoButton->OnClick.Subscribe(this, &CharacterSelectionPanel::Complete);
    // The index is captured by value, so each button keeps its own number, the one that later
    // picks from skins.
    for (int index = 0; index < std::ssize(catButtons); ++index)
        catButtons[index]->OnClick.Subscribe(this, [this, index] { HandleCharacterSelection(index); });
}

void CharacterSelectionPanel::HandleLevelLoaded() {
    if (IsCharacterSelectionShown()) return;
    const MainCharacterSelectionConfigData config = MainCharacterSelectionConfigParameter::Selected();
    // The level must match exactly: with an appear level of 1, a player at main level 2 does not
    // get the panel.
    if (config.IsMainCharacterSelectionPanelEnabled &&
        Core::ProgressProviderUtility::MainLevel() == config.MainCharacterSelectionPanelAppearLevel)
        panelParent->SetActive(true);
}

void CharacterSelectionPanel::Complete() {
    // Without any click the index is still 0 and the first skin is taken. A skins list too short
    // for the index makes at() throw.
    MainCharacterSelection::CharacterSelection::Complete(skins.at(_selectedCatIndex));

    // Hidden at once, so that a second click cannot complete the choice again while the effects
    // play.
    letsGoButton->GetEntity().SetActive(false);
    visualEffectsContainer->SetActive(true);
    Tween::Timer(*this, CelebrationSeconds).OnComplete(this, [this] {
        Velmor::VelmorSDKBehaviour::ResetInterstitialTime();
        panelParent->SetActive(false);
    });
}

}
