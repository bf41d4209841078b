/*
 * Connects the sound and haptic switches to the stored settings. The settings system holds the
 * truth: enabling the pop-up copies it into the toggles, and a change by the player is written
 * there first, after which the looks are read back from it and the change is tracked.
 */
#include "game/UI/Hud/SettingsPopUp.h"

#include "engine/App/Application.h"
#include "framework/Tracking/Track.h"
#include "game/Core/Settings/SettingsSystem.h"
#include "game/Generated/Tracking/EventIds.h"
#include "game/Generated/Tracking/Vocabulary.h"
#include "platform/IHaptics.h"
#include "platform/Services.h"

namespace Ostrand::UI {

using namespace Engine;
using Core::SettingsSystem;
using Tracking::EventActionDetails, Tracking::EventIds;
using Velmor::Tracking::Track;

ENGINE_TYPE(SettingsPopUp, UIGroup);

void SettingsPopUp::Describe(TypeBuilder<SettingsPopUp>& type) {
    type.Field("_btnClose", &SettingsPopUp::_btnClose)
        .Field("_version", &SettingsPopUp::_version)
        .Field("_soundToggle", &SettingsPopUp::_soundToggle)
        .Field("_hapticToggle", &SettingsPopUp::_hapticToggle)
        .Field("soundToggleOffButton", &SettingsPopUp::soundToggleOffButton)
        .Field("soundToggleOnButton", &SettingsPopUp::soundToggleOnButton)
        .Field("hapticToggleOffButton", &SettingsPopUp::hapticToggleOffButton)
        .Field("hapticToggleOnButton", &SettingsPopUp::hapticToggleOnButton);
}

void SettingsPopUp::OnFirstFrame() {
    _version->SetText("v" + Application::Info().version);
    _soundToggle->OnValueChanged.Subscribe(this, &SettingsPopUp::HandleSound);
    _hapticToggle->OnValueChanged.Subscribe(this, &SettingsPopUp::HandleHaptic);
    _btnClose->OnClick.Subscribe(this, &SettingsPopUp::HandleClose);
}

void SettingsPopUp::OnEnable() {
    UIGroup::OnEnable();
    // Setting the toggles without notice keeps the handlers from running. Otherwise merely opening
    // the pop-up could save the settings again, track a change the player never made and play a
    // haptic.
    _soundToggle->SetIsOnWithoutNotify(SettingsSystem::IsAudioOn());
    _hapticToggle->SetIsOnWithoutNotify(SettingsSystem::IsHapticsOn());
    // The on and off looks are separate entities, so they need their own update after the silent
    // change of the toggles.
    ShowSwitchLooks();
}

void SettingsPopUp::ShowSwitchLooks() const {
    const bool isSoundOn = SettingsSystem::IsAudioOn();
    const bool isHapticOn = SettingsSystem::IsHapticsOn();
    soundToggleOffButton->SetActive(!isSoundOn);
    soundToggleOnButton->SetActive(isSoundOn);
    hapticToggleOffButton->SetActive(!isHapticOn);
    hapticToggleOnButton->SetActive(isHapticOn);
}

void SettingsPopUp::HandleSound(bool isOn) {
    SettingsSystem::SetAudio(isOn);
    // This reads the stored setting, not isOn, so it must come after the setting is written.
    ShowSwitchLooks();
    Track::Automatic(EventIds::QM00043, {.ActionDetail = isOn ? EventActionDetails::on : EventActionDetails::off});
}

void SettingsPopUp::HandleHaptic(bool isOn) {
    SettingsSystem::SetHaptic(isOn);
    ShowSwitchLooks();
    // Turning haptics on plays a sample at once, after the setting is stored; turning them off
    // stays still.
    if (isOn) Platform::Services::Get<Platform::IHaptics>().Play(Platform::EHapticPreset::SoftImpact);
    Track::Automatic(EventIds::QM00044, {.ActionDetail = isOn ? EventActionDetails::on : EventActionDetails::off});
}

void SettingsPopUp::HandleClose() {
    // The closing is tracked first, then the base group closes the pop-up after its default delay.
    Track::Automatic(EventIds::QM00046);
    CloseWithDefaultDelay();
}

}
