#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/Output/AudioOutput.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Plays a clip, the same wherever its entity is. It keeps time by the engine's real clock, with or without a device
/// and whatever the time scale. It plays only while it runs.
class AudioSource final : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    Ref<AudioClip> Clip() const { return clip; }
    /// Another clip stops the one that plays.
    void SetClip(Ref<AudioClip> value);
    Ref<AudioGroup> Group() const { return group; }
    void SetGroup(Ref<AudioGroup> value) { group = value; }
    /// From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Math::Clamp01(value); }
    /// 2 is an octave higher, and twice as fast.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }
    bool IsLooping() const { return isLooping; }
    void SetLooping(bool value) { isLooping = value; }

    /// Plays the clip from its start.
    void Play();
    /// Plays another clip once, over whatever else this source plays.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    // These three take in the one-shots.
    void Pause();
    void Resume();
    void Stop() { _playings.clear(); }

    /// False while it is paused.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when that is neither playing nor paused.
    float PlayedSeconds() const;

private:
    friend class Audio;

    struct Playing {
        Voice voice; ///< Without what the source adds.
        bool isOneShot = false;

        bool IsOwnClip() const { return !isOneShot && !voice.hasEnded; }
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Start(const AudioClip& started, float gain, bool isOneShot);
    void Advance(float seconds);
    /// Adds how each playing sounds now, and forgets those that have ended.
    void HandOverVoices(std::vector<Voice>& voices);

    Ref<AudioClip> clip;
    Ref<AudioGroup> group;
    float volume = 1;
    float pitch = 1;
    bool isLooping = false;
    bool playOnEnable = false;
    std::vector<Playing> _playings;
};

}
