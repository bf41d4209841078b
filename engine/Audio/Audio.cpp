/*
 * Keeps the list of sources that have voices and drives them from two phases of the loop. The
 * input phase moves their sounds on by real time; the output phase drops finished sources, gathers
 * voices from the rest, applies the overall volume and pause, and hands them to the output. A
 * source joins the list when it asks for a voice id.
 */
#include "engine/Audio/Audio.h"

#include "engine/App/Application.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Scene/Loop.h"

namespace Engine {

class Audio::System final : public Object {
public:
    System() {
        Loop::On(EPhase::Input).Subscribe(this, &System::Advance);
        Loop::On(EPhase::Output).Subscribe(this, &System::Present);
        Application::OnPause.Subscribe(this, &System::OnApplicationPause);
    }

    std::unique_ptr<AudioOutput> output;
    std::vector<Ref<AudioSource>> sources;
    uint64_t lastVoiceId = 0;
    float volume = 1;
    bool isPaused = false;

private:
    void Advance() {
        if (isPaused) return;
        for (const Ref<AudioSource>& source : sources)
            if (source) source->Advance(Time::RealDelta());
    }

    void Present() {
        // Has to come before the voices are gathered, as the loop below uses each source without
        // checking that it still exists.
        std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || source->_playings.empty(); });
        std::vector<Voice> voices;
        for (const Ref<AudioSource>& source : sources) source->HandOverVoices(voices);
        for (Voice& voice : voices) {
            voice.gain *= volume;
            // Combined with `|=`, so a voice that its source has paused stays paused when nothing
            // else holds it.
            voice.isPaused |= isPaused || _isApplicationPaused;
        }
        if (output) output->Present(voices);
    }

    void OnApplicationPause(bool isApplicationPaused) {
        _isApplicationPaused = isApplicationPaused;
        Present(); // No frame follows a pause.
    }

    bool _isApplicationPaused = false;
};

Global<Audio::System> Audio::system;

void Audio::SetOutput(std::unique_ptr<AudioOutput> output) {
    system->output = std::move(output);
}

float Audio::Volume() {
    return system->volume;
}

void Audio::SetVolume(float volume) {
    system->volume = Math::Clamp01(volume);
}

bool Audio::IsPaused() {
    return system->isPaused;
}

void Audio::SetPaused(bool isPaused) {
    system->isPaused = isPaused;
}

uint64_t Audio::AdmitVoiceOf(AudioSource& source) {
    // A source listed twice would advance twice a frame and hand over its voices twice.
    if (std::ranges::count(system->sources, Ref(source)) == 0) system->sources.push_back(source);
    return ++system->lastVoiceId;
}

}
