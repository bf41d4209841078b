#pragma once

#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/AudioSource.h"
#include "framework/Audio/AudioDefinitions.h"
#include "framework/Core/Providers/SingletonBehaviour.h"

namespace Velmor::Audio {

/// Plays every effect, on a pool of sources that grows at need, and the music, on two that cross-fade. A reference
/// that resolves to nothing is ignored.
class AudioManager final : public Core::SingletonBehaviour<AudioManager> {
public:
    static void Describe(Engine::TypeBuilder<AudioManager>& type);

    void PlaySfx(Sfx sfx);
    void PlaySfxAtRandom(const std::vector<Sfx>& choices);
    void StopSfx(Sfx sfx) { StopClip(_sfxSources, sfx.Resolve()); }
    void StopAllSfxLoops();
    void PlayMusic(Music music);
    void StopMusic(Music music) { StopClip(_musicSources, music.Resolve()); }

    /// From 0 to 1.
    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    void LoadVolumeSettings();
    void MuteAll();
    void UnmuteAll() { LoadVolumeSettings(); }
    void PauseAll();
    void UnpauseAll();

private:
    using Sources = std::vector<Engine::Ref<Engine::AudioSource>>;

    static void StopClip(const Sources& sources, Engine::Ref<AAudioDefinition> definition);

    void OnCreate() override;
    void OnFirstFrame() override { LoadVolumeSettings(); }

    /// Gives the manager a child with that many sources.
    Sources MakeSources(std::string holderName, std::string_view groupName, int count) const;
    Engine::AudioSource& GetSfxSourceFromPool();
    Engine::Routine CrossFadeMusic(Engine::Ref<MusicDefinition> music);
    bool SetVolume(std::string_view parameter, float volume) const;

    Engine::Ref<Engine::AudioMixer> audioMixer;
    std::string sfxMixerGroupName = "SFX";
    std::string sfxVolumeParameter = "sfxVolume";
    int sfxPoolSize = 7;
    std::string musicMixerGroupName = "MUSIC";
    std::string musicVolumeParameter = "musicVolume";
    Sources _sfxSources;
    Sources _musicSources;
    Engine::RoutineHandle _crossFadeRoutine;
};

}
