#pragma once

#include "engine/Audio/Output/AudioOutput.h"

#include <future>
#include <map>
#include <mutex>
#include <unordered_map>

namespace Engine {

/// Adds up the voices that the engine presents into the samples that a device asks for, at the clips' own rate. The
/// engine presents on its thread and the device mixes on its own; clips are rendered on others, and a voice joins in
/// once its samples are there.
class VoiceMixer {
public:
    /// Left and right, each sample of a frame after the other.
    static constexpr int Channels = 2;
    /// Beyond this many at once, a new voice is left silent.
    static constexpr size_t MostChannels = 64;

    VoiceMixer() = default;
    VoiceMixer(const VoiceMixer&) = delete;
    ~VoiceMixer();

    void Present(std::span<const Voice> voices);
    /// Fills `frames` with what sounds next, in which 1 is full scale.
    void Mix(std::span<float> frames);
    /// Until every clip met so far is rendered; for tests, which must know when a voice can join.
    void AwaitRendering();

private:
    using Pcm = std::vector<int16_t>;

    struct Channel {
        std::shared_ptr<const Pcm> samples;
        double at = 0; ///< In samples, between two of them while the pitch is not 1.
        float gain = 1;
        float pitch = 1;
        bool isLooping = false;
        bool isPaused = false;
        bool hasEnded = false; ///< By the engine's clock: what is left still plays, and then it goes.
        bool isDone = false;   ///< Has played its last sample.
    };

    /// Empty while the samples are being made.
    std::shared_ptr<const Pcm> SamplesOf(const std::shared_ptr<const Score>& score);
    void Start(const Voice& voice);
    static void Follow(Channel& channel, const Voice& voice);
    static void MixInto(Channel& channel, std::span<float> frames);

    std::unordered_map<std::shared_ptr<const Score>, std::shared_future<std::shared_ptr<const Pcm>>> _samples;
    std::mutex _mixing;                    ///< Guards the channels, which both threads use.
    std::map<uint64_t, Channel> _channels; ///< By voice.
};

}
