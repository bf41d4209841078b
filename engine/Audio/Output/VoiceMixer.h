#pragma once

#include "engine/Audio/Output/AudioOutput.h"
#include "engine/Audio/Synthesis/ScoreStream.h"

#include <future>
#include <map>
#include <mutex>
#include <unordered_map>

namespace Engine {

/// Adds up the voices that the engine presents into the samples that a device asks for, at the clips' own rate. The
/// engine presents on its thread and the device mixes on its own; short clips are rendered whole on others, and a voice
/// joins in once its samples are there. A long one, such as a tune, is made as it plays, on the device's thread.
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
        /// One or the other.
        std::shared_ptr<const Pcm> samples;
        std::shared_ptr<ScoreStream> stream;
        /// In samples, between two of them while the pitch is not 1. A stream's counts on over its loops.
        double at = 0;
        float gain = 1;
        float pitch = 1;
        bool isLooping = false;
        bool isPaused = false;
        bool hasEnded = false; ///< By the engine's clock: what is left still plays, and then it goes.
        bool isDone = false;   ///< Has played its last sample.

        double Length() const;
        float SampleAt(int64_t index) const;
    };

    /// Empty while the samples are being made.
    std::shared_ptr<const Pcm> SamplesOf(const std::shared_ptr<const Score>& score);
    void Start(const Voice& voice);
    static void Follow(Channel& channel, const Voice& voice);
    static void MixInto(Channel& channel, std::span<float> frames);

    std::unordered_map<std::shared_ptr<const Score>, std::shared_future<std::shared_ptr<const Pcm>>> _samples;
    std::mutex _mixing;                    ///< Guards the channels, which both threads use.
    std::map<uint64_t, Channel> _channels; ///< By voice.
    /// What each stream must make for a block, which the device makes outside the lock that the engine waits for.
    std::vector<std::pair<std::shared_ptr<ScoreStream>, int64_t>> _streamsToMake;
};

}
