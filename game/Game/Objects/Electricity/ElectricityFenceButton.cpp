/*
 * Turns steps onto the button and direct calls into one on/off state, and pushes that state to the
 * icon, the lit object, the fences and the sounds. The fences are gathered once in OnCreate, and
 * the first-frame switch-on and later toggles work from that list. A step arrives through
 * OnTriggerEnter and a bullet through SwitchPower. Both end in TurnElectricityOn or
 * TurnElectricityOff and then call TellPressed, which those two methods leave to their callers.
 */
#include "game/Game/Objects/Electricity/ElectricityFenceButton.h"

#include "engine/Physics/Collider.h"
#include "engine/Scene/Scene.h"
#include "framework/Audio/AudioManager.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "game/Core/Signals/QuestSignals.h"
#include "game/Game/LevelManagement/Rooms/IRoom.h"
#include "game/Game/Objects/Electricity/ElectricFence.h"
#include "game/Game/Objects/Props/PropCues.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(ElectricityFenceButton, Component);

namespace {

// Local positions of the button's top, so a press lowers it by 0.12 units from its raised place.
constexpr Vec3 PressedTop{0, 0, 0};
constexpr Vec3 RaisedTop{0, 0.12f, 0};

}

void ElectricityFenceButton::Describe(TypeBuilder<ElectricityFenceButton>& type) {
    type.Field("_layerMask", &ElectricityFenceButton::_layerMask)
        .Field("_iconOn", &ElectricityFenceButton::_iconOn)
        .Field("_iconOff", &ElectricityFenceButton::_iconOff)
        .Field("_iconSpriteRenderer", &ElectricityFenceButton::_iconSpriteRenderer)
        .Field("_buttonObj", &ElectricityFenceButton::_buttonObj)
        .Field("_buttonOnObj", &ElectricityFenceButton::_buttonOnObj)
        .Field("_pressParticle", &ElectricityFenceButton::_pressParticle)
        .Field("_isActiveAtStart", &ElectricityFenceButton::_isActiveAtStart)
        .Field("electricLoopSfxDefinition", &ElectricityFenceButton::electricLoopSfxDefinition)
        .Field("buttonSfxDefinition", &ElectricityFenceButton::buttonSfxDefinition)
        .Method("TurnElectricityOn", &ElectricityFenceButton::TurnElectricityOn)
        .Method("TurnElectricityOff", &ElectricityFenceButton::TurnElectricityOff)
        .Method("SwitchPower", &ElectricityFenceButton::SwitchPower);
}

// A button in a room switches only that room's fences; one in no room switches every fence of the level.
void ElectricityFenceButton::OnCreate() {
    if (const Ref<IRoom> room = GetEntity().GetComponentAbove<IRoom>())
        _sceneElectricities = room->GetElectricityFences();
    else
        _sceneElectricities = Scenes::FindAll<ElectricFence>();
    // Only the icon and the lit object are set here; the fences are not told anything yet. A
    // button that starts on is switched in its first frame.
    ShowPower(_isElectricityOn);
}

void ElectricityFenceButton::OnFirstFrame() {
    // With the flag off, no fence is touched, so each keeps its own starting state until the first
    // toggle.
    if (_isActiveAtStart) TurnElectricityOn();
}

// Every entry toggles once, so two bodies stepping on it one after the other switch it twice.
void ElectricityFenceButton::OnTriggerEnter(Collider& other) {
    if (!_layerMask.Contains(other.GetLayer())) return;
    if (_buttonObj) _buttonObj->SetLocalPosition(PressedTop);
    // The branch reads the state from before the press, because the calls below flip it: a button
    // that is on reports a deactivation.
    if (_isElectricityOn) {
        AddInGameActionNotifier(Onboarding::EOnboardingConstants::DeactivateElectricFence);
        TurnElectricityOff();
    } else {
        AddInGameActionNotifier(Onboarding::EOnboardingConstants::ActivateElectricFence);
        TurnElectricityOn();
    }
    if (_pressParticle) _pressParticle->Play();
    TellPressed();
}

void ElectricityFenceButton::OnTriggerExit(Collider& other) {
    if (!_layerMask.Contains(other.GetLayer())) return;
    // Leaving only raises the top; the power stays as the last entry set it.
    if (_buttonObj) _buttonObj->SetLocalPosition(RaisedTop);
}

void ElectricityFenceButton::TurnElectricityOn() {
    _isElectricityOn = true;
    ShowPower(true);
    SetFencesActive(true);
    PlayPropSound(electricLoopSfxDefinition);
    PlayPropSound(buttonSfxDefinition);
}

// Stops every effect that loops, not only this hum.
void ElectricityFenceButton::TurnElectricityOff() {
    _isElectricityOn = false;
    ShowPower(false);
    SetFencesActive(false);
    if (const Ref<Velmor::Audio::AudioManager> audio = Velmor::Audio::AudioManager::Instance())
        audio->StopAllSfxLoops();
    PlayPropSound(buttonSfxDefinition);
}

void ElectricityFenceButton::SwitchPower() {
    if (_isElectricityOn)
        TurnElectricityOff();
    else
        TurnElectricityOn();
    // Raised after the toggle, so a listener that reads IsElectricityOn gets the new state.
    Event_OnButtonSwitch();
    TellPressed();
}

// Each press by the cat or a bullet counts for the quests, either way; a button that starts on does not.
void ElectricityFenceButton::TellPressed() {
    Velmor::Core::SignalBus<Core::WalkOverBlueButtonSignal>::Dispatch();
}

void ElectricityFenceButton::SetFencesActive(bool isActive) const {
    // The list is not pruned, so empty references are skipped on each pass.
    for (const Ref<ElectricFence>& fence : _sceneElectricities)
        if (fence) fence->SetIsActive(isActive);
}

void ElectricityFenceButton::ShowPower(bool isOn) const {
    if (_iconSpriteRenderer) _iconSpriteRenderer->SetSprite(isOn ? _iconOn : _iconOff);
    if (_buttonOnObj) _buttonOnObj->SetActive(isOn);
}

}
