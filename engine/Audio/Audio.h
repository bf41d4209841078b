#pragma once

#include "engine/Audio/Output/AudioOutput.h"
#include "engine/Core/Objects/Global.h"

namespace Engine {

class AudioSource;

/// What holds for every sound at once.
class Audio {
public:
    /// Until there is an output, sounds run their course in silence. An application with a window sets the device.
    static void SetOutput(std::unique_ptr<AudioOutput> output);

    /// From 0 to 1, on top of the mixer.
    static float Volume();
    static void SetVolume(float volume);
    /// Holds every sound where it is; their sources still count as playing. A paused application does the same.
    static bool IsPaused();
    static void SetPaused(bool isPaused);

private:
    friend class AudioSource;
    class System;

    /// Follows the source for as long as it has voices, and answers with the id for a new one.
    static uint64_t AdmitVoiceOf(AudioSource& source);

    static Global<System> system;
};

}
