/*
 * Stores the switches for sound and vibration and applies them to the audio mixer and the haptics
 * service. A change is written first and then read back to be applied, so the stored value
 * decides. Setting the sound needs an instance, which holds the mixer; setting the vibration does
 * not.
 */
#include "game/Core/Settings/SettingsSystem.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "platform/IHaptics.h"
#include "platform/Services.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(SettingsSystem, Component);

namespace {

constexpr std::string_view MasterVolume = "masterVolume";
constexpr std::string_view AudioActiveKey = "settings.audioActive";
constexpr std::string_view HapticActiveKey = "settings.hapticActive";

}

void SettingsSystem::Describe(TypeBuilder<SettingsSystem>& type) {
    type.Field("audioMixer", &SettingsSystem::audioMixer);
}

bool SettingsSystem::IsAudioOn() {
    return StoredSettings::GetInt(AudioActiveKey, 1) == 1;
}

bool SettingsSystem::IsHapticsOn() {
    return StoredSettings::GetInt(HapticActiveKey, 1) == 1;
}

void SettingsSystem::SetAudio(bool value) {
    StoredSettings::SetBool(AudioActiveKey, value);
    Instance()->UpdateAudio();
}

void SettingsSystem::SetHaptic(bool value) {
    StoredSettings::SetBool(HapticActiveKey, value);
    UpdateHaptics();
}

void SettingsSystem::OnCreate() {
    *instance = this;
    // Applies the stored switches at creation; otherwise they would take effect only after a
    // change.
    UpdateAudio();
    UpdateHaptics();
}

void SettingsSystem::SetAudible(bool isAudible) {
    // The volume is in decibels, where 0 leaves the level unchanged, so silence needs its own
    // constant.
    audioMixer->SetParameter(MasterVolume, isAudible ? 0 : AudioGroup::SilentDecibels);
}

void SettingsSystem::UpdateHaptics() {
    // Where no haptics service is found, the switch is stored and nothing else happens.
    if (const auto haptics = Platform::Services::Find<Platform::IHaptics>()) haptics->SetEnabled(IsHapticsOn());
}

}
