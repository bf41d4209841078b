/*
 * Runs a pop-up that asks about leaving a challenge. OnCreate wires the buttons once, EnablePopUp
 * fills in the room and activates the entity, and a button press deactivates it again. Giving up
 * also raises OnQuitButtonClicked, which leaves the quitting itself to the listeners.
 */
#include "game/UI/ChallengeLevels/ChallengeLevelsQuitPopUp.h"

#include "engine/Scene/Entity.h"
#include "game/Systems/ChallengeLevelsSystem/ChallengeLevelEvents.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;

ENGINE_TYPE(ChallengeLevelsQuitPopUp, Component);

void ChallengeLevelsQuitPopUp::Describe(TypeBuilder<ChallengeLevelsQuitPopUp>& type) {
    type.Field("giveUpButton", &ChallengeLevelsQuitPopUp::giveUpButton)
        .Field("backgroundCloseButton", &ChallengeLevelsQuitPopUp::backgroundCloseButton)
        .Field("resumeButton", &ChallengeLevelsQuitPopUp::resumeButton)
        .Field("roomText", &ChallengeLevelsQuitPopUp::roomText)
        .Field("roomTextKey", &ChallengeLevelsQuitPopUp::roomTextKey);
}

void ChallengeLevelsQuitPopUp::OnCreate() {
    giveUpButton->OnClick.Subscribe(this, &ChallengeLevelsQuitPopUp::GiveUp);
    backgroundCloseButton->OnClick.Subscribe(this, &ChallengeLevelsQuitPopUp::GiveUp);
    resumeButton->OnClick.Subscribe(this, &ChallengeLevelsQuitPopUp::DisablePopUp);
}

void ChallengeLevelsQuitPopUp::EnablePopUp(int roomNumber) {
    _currentRoomNumber = roomNumber;
    // The label is optional. The number goes in as given, so a caller that counts from zero has to
    // add one itself.
    if (roomText) roomText->SetKey(roomTextKey, {{"room", Json(roomNumber)}});
    GetEntity().SetActive(true);
}

void ChallengeLevelsQuitPopUp::GiveUp() {
    DisablePopUp();
    ChallengeLevelEvents::OnQuitButtonClicked();
}

}
