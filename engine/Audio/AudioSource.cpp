/*
 * Keeps a list of what a source is playing, moves each position on with the clock, and copies the
 * list out as voices for the output. A playing is either the source's own clip, of which no more
 * than one is live, or a one-shot laid over it. `Advance` only marks what has run out;
 * `HandOverVoices` passes it on once more before it is removed, so the output can tell an ending
 * from a stop.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Audio/Audio.h"

namespace Engine {

ENGINE_TYPE(AudioSource, Component);

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("group", &AudioSource::group)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("isLooping", &AudioSource::isLooping)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(Ref<AudioClip> value) {
    // `std::exchange` gives back the old clip, so setting the same one again lets it play on.
    if (std::exchange(clip, value) != value) std::erase_if(_playings, std::mem_fn(&Playing::IsOwnClip));
}

void AudioSource::Play() {
    std::erase_if(_playings, std::mem_fn(&Playing::IsOwnClip));
    if (clip) Start(*clip, 1, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    Start(oneShot, volumeScale, true);
}

void AudioSource::Pause() {
    for (Playing& playing : _playings) playing.voice.isPaused = true;
}

void AudioSource::Resume() {
    for (Playing& playing : _playings) playing.voice.isPaused = false;
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(
        _playings, [](const Voice& voice) { return !voice.isPaused && !voice.hasEnded; }, &Playing::voice);
}

float AudioSource::PlayedSeconds() const {
    const auto own = std::ranges::find_if(_playings, &Playing::IsOwnClip);
    return own == _playings.end() ? 0 : static_cast<float>(own->voice.position);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Start(const AudioClip& started, float gain, bool isOneShot) {
    if (!IsRunning()) return;
    // The playing shares the score it started with, so a clip that is composed anew does not
    // change it midway.
    _playings.push_back({{.id = Audio::AdmitVoiceOf(*this), .score = started.GetScore(), .gain = gain}, isOneShot});
}

void AudioSource::Advance(float seconds) {
    for (auto& [voice, isOneShot] : _playings) {
        if (voice.isPaused) continue;
        // A negative pitch holds the position still, as 0 does, rather than run it backwards.
        voice.position += seconds * std::max(pitch, 0.0f);
        if (voice.position < voice.score->duration) continue;
        // The overshoot is kept: 2.1 s into a loop of 2 s goes on from 0.1 s.
        if (isLooping && !isOneShot)
            voice.position = std::fmod(voice.position, voice.score->duration);
        else
            voice.hasEnded = true;
    }
}

void AudioSource::HandOverVoices(std::vector<Voice>& voices) {
    for (const Playing& playing : _playings) {
        Voice& voice = voices.emplace_back(playing.voice);
        // This changes the copy; scaling the stored voice would compound the gain at each
        // hand-over.
        voice.gain *= volume * (group ? group->Gain() : 1);
        voice.pitch = pitch;
        voice.isLooping = isLooping && playing.IsOwnClip();
        // `VoiceMixer` raises a pitch of 0 to its lowest, which would creep on, so it is handed
        // over as a pause.
        voice.isPaused |= pitch <= 0;
    }
    std::erase_if(_playings, [](const Playing& playing) { return playing.voice.hasEnded; });
}

}
