#pragma once

#include "engine/Audio/AudioMixer.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Core {

/// The player's switches for sound and vibration. Both are on until they are stored as off.
class SettingsSystem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SettingsSystem>& type);

    /// The one created last.
    static Engine::Ref<SettingsSystem> Instance() { return *instance; }

    static bool IsAudioOn();
    static bool IsHapticsOn();
    static void SetAudio(bool value);
    static void SetHaptic(bool value);

    /// Silences the game until `ResumeAudio`, and leaves the stored switch alone.
    static void PauseAudio() { Instance()->SetAudible(false); }
    static void ResumeAudio() { Instance()->UpdateAudio(); }

private:
    void OnCreate() override;
    void UpdateAudio() { SetAudible(IsAudioOn()); }
    void SetAudible(bool isAudible);
    static void UpdateHaptics();

    static inline Engine::Global<Engine::Ref<SettingsSystem>> instance;

    Engine::Ref<Engine::AudioMixer> audioMixer;
};

}
