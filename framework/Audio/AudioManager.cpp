/*
 * Plays sounds on sources that are created up front under two child entities. An effect takes the
 * first idle source, while music alternates between two. Each source carries its definition's
 * volume, and the user's volume is applied separately as a mixer parameter in decibels. Creation
 * has to come before any playing, since both paths index into the source lists.
 */
#include "framework/Audio/AudioManager.h"

#include "engine/Core/Math/Random.h"
#include "engine/Core/Storage/StoredSettings.h"

namespace Velmor::Audio {

using namespace Engine;

namespace {

constexpr std::string_view AudioActiveKey = "settings.audioActive";
// Keeps the logarithm finite: 20 * log10(0.0001) is -80 dB, while a volume of 0 would give minus
// infinity.
constexpr float QuietestVolume = 0.0001f;

/// The same key, as an integer, is the player's on/off switch, which the master volume serves.
float StoredVolume() {
    const std::optional<Json> stored = StoredSettings::Find(AudioActiveKey);
    // A number counts as a volume only if its text has a point or an exponent: 0.5 is used as it
    // is, while 0 and 1 are taken for the switch and give 1.
    const bool isFloat = stored && stored->IsNumber() && stored->AsString().find_first_of(".eE") != std::string::npos;
    return isFloat ? stored->AsFloat() : 1;
}

void Start(AudioSource& source, const AAudioDefinition& sound, float pitch) {
    source.SetLooping(sound.IsLooping());
    source.SetVolume(sound.Volume());
    source.SetPitch(pitch);
    source.SetClip(sound.Clip());
    source.Play();
}

}

ENGINE_TYPE(AudioManager, Core::SingletonBehaviour<AudioManager>);

void AudioManager::Describe(TypeBuilder<AudioManager>& type) {
    type.Field("audioMixer", &AudioManager::audioMixer)
        .Field("sfxMixerGroupName", &AudioManager::sfxMixerGroupName)
        .Field("sfxVolumeParameter", &AudioManager::sfxVolumeParameter)
        .Field("sfxPoolSize", &AudioManager::sfxPoolSize)
        .Field("musicMixerGroupName", &AudioManager::musicMixerGroupName)
        .Field("musicVolumeParameter", &AudioManager::musicVolumeParameter);
}

void AudioManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // At least one source is made whatever the configured size, because the pool reads its first
    // source when it grows.
    _sfxSources = MakeSources("sfxHolder", sfxMixerGroupName, std::max(sfxPoolSize, 1));
    _musicSources = MakeSources("musicHolder", musicMixerGroupName, 2);
}

AudioManager::Sources AudioManager::MakeSources(std::string holderName, std::string_view groupName, int count) const {
    Entity& holder = GetEntity().CreateChild(std::move(holderName));
    for (int i = 0; i < count; ++i) holder.AddComponent<AudioSource>().SetGroup(audioMixer->FindGroup(groupName));
    return holder.GetComponents<AudioSource>();
}

void AudioManager::PlaySfx(Sfx sfx) {
    const Ref<SfxDefinition> sound = sfx.Resolve();
    if (!sound) return;
    // A variance of 0.1 gives a pitch between 0.9 and 1.1.
    Start(GetSfxSourceFromPool(), *sound, 1 + Random::Shared().Range(-sound->PitchVariance(), sound->PitchVariance()));
}

void AudioManager::PlaySfxAtRandom(const std::vector<Sfx>& choices) {
    if (choices.empty()) return Log::Warning("Array of SfxDefinitions must not be empty");
    PlaySfx(choices[Random::Shared().Range(0, static_cast<int>(choices.size()))]);
}

AudioSource& AudioManager::GetSfxSourceFromPool() {
    for (const Ref<AudioSource>& source : _sfxSources)
        if (!source->IsPlaying()) return *source;
    // With every source busy the pool grows by one for good, on the same entity and mixer group as
    // the first. `first` refers to the source itself and not to the vector's element, so it stays
    // valid when the vector reallocates.
    const AudioSource& first = *_sfxSources.front();
    AudioSource& added = *_sfxSources.emplace_back(first.GetEntity().AddComponent<AudioSource>());
    added.SetGroup(first.Group());
    return added;
}

// Stops every source that has the definition's clip, not just the latest. An empty definition
// stops nothing.
void AudioManager::StopClip(const Sources& sources, Ref<AAudioDefinition> definition) {
    for (const Ref<AudioSource>& source : sources)
        if (definition && source->Clip() == definition->Clip()) source->Stop();
}

void AudioManager::StopAllSfxLoops() {
    for (const Ref<AudioSource>& source : _sfxSources)
        if (source->IsLooping() && source->IsPlaying()) source->Stop();
}

void AudioManager::PlayMusic(Music music) {
    if (!music.Resolve()) return;
    // The earlier fade must end first, or two routines would set the volumes of the same two
    // sources.
    _crossFadeRoutine.Stop();
    _crossFadeRoutine = Run(CrossFadeMusic(music.Resolve()));
}

Routine AudioManager::CrossFadeMusic(Ref<MusicDefinition> music) {
    // When neither source plays, the second counts as outgoing and the first takes the track.
    const bool isFirstPlaying = _musicSources[0]->IsPlaying();
    const Ref<AudioSource> outgoing = _musicSources[isFirstPlaying ? 0 : 1];
    const Ref<AudioSource> incoming = _musicSources[isFirstPlaying ? 1 : 0];
    Start(*incoming, *music, music->Pitch());

    // The first pass runs before any wait, so the full volume from `Start` is lowered within the
    // same frame. With a duration of 1 and frames of 0.25, t goes 0.25, 0.5, 0.75, 1. A duration
    // of 0 skips the loop, and with it the division: the new track starts at full volume and the
    // old one stops at once.
    for (float elapsed = 0; elapsed < music->CrossFadeDuration(); co_await NextFrame()) {
        elapsed += Time::Delta();
        const float t = Math::Clamp01(elapsed / music->CrossFadeDuration());
        outgoing->SetVolume(1 - t);
        incoming->SetVolume(t * music->Volume());
    }
    outgoing->Stop();
}

bool AudioManager::SetVolume(std::string_view parameter, float volume) const {
    // Converts a linear volume to decibels: 1 gives 0 dB and 0.5 about -6 dB. Values outside the
    // range are clamped. The result is false if the mixer did not take the parameter.
    return audioMixer->SetParameter(parameter, 20 * std::log10(std::clamp(volume, QuietestVolume, 1.0f)));
}

void AudioManager::SetMusicVolume(float volume) {
    if (!SetVolume(musicVolumeParameter, volume))
        return Log::Error("Could not set Music Volume, Check the audio mixer group and exposed parameters");
    Log::Info("Music volume: {} dB", *audioMixer->Parameter(musicVolumeParameter));
}

void AudioManager::SetSfxVolume(float volume) {
    if (!SetVolume(sfxVolumeParameter, volume))
        Log::Error("Could not set SFX Volume, Check the audio mixer group and exposed parameters");
}

void AudioManager::LoadVolumeSettings() {
    SetMusicVolume(StoredVolume());
    SetSfxVolume(StoredVolume());
}

// Lowers both groups to the -80 dB floor while the sources play on. The stored setting is left
// alone, so unmuting can read it back.
void AudioManager::MuteAll() {
    SetMusicVolume(0);
    SetSfxVolume(0);
}

void AudioManager::PauseAll() {
    // Searches the entity tree instead of the two lists, which covers both holders and any source
    // added to the pool later.
    for (const Ref<AudioSource>& source : GetEntity().GetComponentsBelow<AudioSource>()) source->Pause();
}

void AudioManager::UnpauseAll() {
    for (const Ref<AudioSource>& source : GetEntity().GetComponentsBelow<AudioSource>()) source->Resume();
}

}
