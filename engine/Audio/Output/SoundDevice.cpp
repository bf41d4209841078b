#include "engine/Audio/Output/SoundDevice.h"

#include "engine/Audio/Output/VoiceMixer.h"
#include "engine/Core/Log.h"

#include <SDL.h>
#include <dlfcn.h>

#include <future>

namespace Engine {

namespace {

/// Samples a channel in each of the device's blocks: about 23 ms, which is what a frame may wait to be heard.
constexpr int BlockFrames = 1024;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would fill the terminal with what the log says in one line.
void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(&IgnoreAlsaError);
}

/// The device, which pulls its samples from the mixer on a thread of its own until it is closed.
class DeviceConnection {
public:
    explicit DeviceConnection(VoiceMixer& mixer) {
        QuietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        _isInitialised = true;
        SDL_AudioSpec wanted{};
        wanted.freq = Score::SampleRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = VoiceMixer::Channels;
        wanted.samples = BlockFrames;
        wanted.callback = &DeviceConnection::Pull;
        wanted.userdata = &mixer;
        // The device's own rate and format are reached by SDL's converter, so the mixer works in the clips' own.
        SDL_AudioSpec obtained{};
        _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (_device != 0) SDL_PauseAudioDevice(_device, 0);
    }
    DeviceConnection(const DeviceConnection&) = delete;
    ~DeviceConnection() {
        if (_device != 0) SDL_CloseAudioDevice(_device);
        if (_isInitialised) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool IsOpen() const { return _device != 0; }

private:
    static void Pull(void* mixer, Uint8* stream, int bytes) {
        static_cast<VoiceMixer*>(mixer)->Mix(
            std::span(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)));
    }

    bool _isInitialised = false;
    SDL_AudioDeviceID _device = 0;
};

class SoundDevice final : public AudioOutput {
public:
    void Present(std::span<const Voice> voices) override {
        if (IsOpen()) _mixer.Present(voices);
    }

private:
    bool IsOpen() {
        if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            _connection = _opening.get();
            if (!_connection->IsOpen()) Log::Info("There is no sound device; the game plays silently");
        }
        return _connection && _connection->IsOpen();
    }

    // Declared first, so that it outlasts the device that pulls from it.
    VoiceMixer _mixer;
    std::future<std::unique_ptr<DeviceConnection>> _opening = std::async(std::launch::async, [this] {
        auto connection = std::make_unique<DeviceConnection>(_mixer);
        // What SDL keeps for each thread, such as its last error, is freed by itself only on the threads it starts.
        SDL_TLSCleanup();
        return connection;
    });
    std::unique_ptr<DeviceConnection> _connection;
};

}

std::unique_ptr<AudioOutput> OpenSoundDevice() {
    return std::make_unique<SoundDevice>();
}

}
