#include "engine/Audio/Output/SoundDevice.h"

#include "engine/Core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <dlfcn.h>
#include <stdlib.h>

#include <future>

namespace Engine {

namespace {

/// A voice that loops, or waited less than this for its samples, is played from its start rather than lose that.
constexpr double LongestLateStart = 0.25;

template <class T> bool IsReady(const std::future<T>& future) {
    return future.valid() && future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would fill the terminal with what the log says in one line.
void QuietAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(&IgnoreAlsaError);
}

ALuint RenderToBuffer(const std::shared_ptr<const Score>& score) {
    const std::vector<int16_t> pcm = score->RenderPcm();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(std::span(pcm).size_bytes()),
                 Score::SampleRate);
    return buffer;
}

/// Closing it frees its sources and buffers too.
struct DeviceConnection {
    DeviceConnection() {
        QuietAlsa();
        device = alcOpenDevice(nullptr);
        // Without a sound card the library's null device keeps the mixing going, without a word.
        if (!device) device = alcOpenDevice("No Output");
        if (device) context = alcCreateContext(device, nullptr);
        if (context) alcMakeContextCurrent(context);
    }
    DeviceConnection(const DeviceConnection&) = delete;
    ~DeviceConnection() {
        if (context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

class SoundDevice final : public AudioOutput {
public:
    void Present(std::span<const Voice> voices) override;

private:
    struct Samples {
        std::future<ALuint> rendering;
        ALuint buffer = 0;
    };

    struct Channel {
        ALuint source = 0;
        bool hasEnded = false;
    };

    bool IsOpen();
    /// 0 while the samples are being made.
    ALuint BufferOf(const std::shared_ptr<const Score>& score);
    void Start(const Voice& voice);
    static void Follow(Channel& channel, const Voice& voice);
    static ALint StateOf(const Channel& channel);

    std::future<std::unique_ptr<DeviceConnection>> _opening =
        std::async(std::launch::async, [] { return std::make_unique<DeviceConnection>(); });
    std::unique_ptr<DeviceConnection> _connection;
    std::unordered_map<std::shared_ptr<const Score>, Samples> _samples;
    std::map<uint64_t, Channel> _channels; ///< By voice.
};

void SoundDevice::Present(std::span<const Voice> voices) {
    if (!IsOpen()) return;
    std::erase_if(_channels, [&](const auto& entry) {
        const auto& [id, channel] = entry;
        if (std::ranges::find(voices, id, &Voice::id) != voices.end()) return false;
        if (channel.hasEnded && StateOf(channel) == AL_PLAYING) return false;
        alDeleteSources(1, &channel.source);
        return true;
    });
    for (const Voice& voice : voices) {
        if (const auto found = _channels.find(voice.id); found != _channels.end())
            Follow(found->second, voice);
        else
            Start(voice);
    }
}

bool SoundDevice::IsOpen() {
    if (IsReady(_opening)) {
        _connection = _opening.get();
        if (!_connection->context) Log::Info("There is no sound device; the game plays silently");
    }
    return _connection && _connection->context;
}

ALuint SoundDevice::BufferOf(const std::shared_ptr<const Score>& score) {
    const auto [entry, isNew] = _samples.try_emplace(score);
    Samples& samples = entry->second;
    if (isNew) samples.rendering = std::async(std::launch::async, RenderToBuffer, score);
    if (IsReady(samples.rendering)) samples.buffer = samples.rendering.get();
    return samples.buffer;
}

void SoundDevice::Start(const Voice& voice) {
    const ALuint buffer = BufferOf(voice.score);
    const bool isLate = !voice.isLooping && voice.position > LongestLateStart;
    if (buffer == 0 || voice.isPaused || (isLate && voice.hasEnded)) return;

    Channel channel;
    alGenSources(1, &channel.source);
    if (channel.source == 0) return; // All of the device's sources are busy.
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
    if (isLate) alSourcef(channel.source, AL_SEC_OFFSET, static_cast<float>(voice.position));
    Follow(channel, voice);
    _channels[voice.id] = channel;
}

void SoundDevice::Follow(Channel& channel, const Voice& voice) {
    channel.hasEnded = voice.hasEnded;
    alSourcef(channel.source, AL_GAIN, voice.gain);
    alSourcef(channel.source, AL_PITCH, voice.pitch);
    alSourcei(channel.source, AL_LOOPING, voice.isLooping);

    const ALint state = StateOf(channel);
    if (voice.isPaused && state == AL_PLAYING) alSourcePause(channel.source);
    if (!voice.isPaused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel.source);
}

ALint SoundDevice::StateOf(const Channel& channel) {
    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    return state;
}

}

std::unique_ptr<AudioOutput> OpenSoundDevice() {
    // The sound library would print its own error where there is no device, which is nothing wrong for the player: the
    // log says so in one line. Set here, before the library first reads it and before the thread that opens the device.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    return std::make_unique<SoundDevice>();
}

}
