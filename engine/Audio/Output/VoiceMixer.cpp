#include "engine/Audio/Output/VoiceMixer.h"

namespace Engine {

namespace {

/// A voice that loops, or waited less than this for its samples, is played from its start rather than lose that.
constexpr double LongestLateStart = 0.25;
/// Beyond these a pitch is held: below the lower a sound would hang on one sample.
constexpr float LowestPitch = 1.0f / 64;
constexpr float HighestPitch = 16;
constexpr float FullScale = 32'767;

}

VoiceMixer::~VoiceMixer() {
    // What is still being rendered would outlive the mixer otherwise.
    AwaitRendering();
}

void VoiceMixer::Present(std::span<const Voice> voices) {
    const std::lock_guard lock(_mixing);
    std::erase_if(_channels, [&](const auto& entry) {
        const auto& [id, channel] = entry;
        if (std::ranges::find(voices, id, &Voice::id) != voices.end()) return false;
        return !(channel.hasEnded && !channel.isDone && !channel.isPaused);
    });
    for (const Voice& voice : voices) {
        if (const auto found = _channels.find(voice.id); found != _channels.end())
            Follow(found->second, voice);
        else
            Start(voice);
    }
}

void VoiceMixer::Mix(std::span<float> frames) {
    std::ranges::fill(frames, 0.0f);
    {
        const std::lock_guard lock(_mixing);
        for (auto& [id, channel] : _channels)
            if (!channel.isPaused && !channel.isDone) MixInto(channel, frames);
    }
    for (float& sample : frames) sample = std::clamp(sample, -1.0f, 1.0f);
}

void VoiceMixer::AwaitRendering() {
    for (const auto& [score, rendering] : _samples) rendering.wait();
}

std::shared_ptr<const VoiceMixer::Pcm> VoiceMixer::SamplesOf(const std::shared_ptr<const Score>& score) {
    const auto [entry, isNew] = _samples.try_emplace(score);
    if (isNew)
        entry->second =
            std::async(std::launch::async, [score] { return std::make_shared<const Pcm>(score->RenderPcm()); }).share();
    const bool isReady = entry->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return isReady ? entry->second.get() : nullptr;
}

void VoiceMixer::Start(const Voice& voice) {
    const std::shared_ptr<const Pcm> samples = SamplesOf(voice.score);
    const bool isLate = !voice.isLooping && voice.position > LongestLateStart;
    if (!samples || samples->empty() || voice.isPaused || (isLate && voice.hasEnded)) return;
    if (_channels.size() >= MostChannels) return;

    Channel channel{.samples = samples, .at = isLate ? voice.position * Score::SampleRate : 0};
    if (channel.at >= static_cast<double>(samples->size())) return;
    Follow(channel, voice);
    _channels.emplace(voice.id, std::move(channel));
}

void VoiceMixer::Follow(Channel& channel, const Voice& voice) {
    channel.gain = voice.gain;
    channel.pitch = std::clamp(voice.pitch, LowestPitch, HighestPitch);
    channel.isLooping = voice.isLooping;
    channel.isPaused = voice.isPaused;
    channel.hasEnded = voice.hasEnded;
}

void VoiceMixer::MixInto(Channel& channel, std::span<float> frames) {
    const Pcm& pcm = *channel.samples;
    const double length = static_cast<double>(pcm.size());
    const float scale = channel.gain / FullScale;
    for (size_t frame = 0; frame + Channels <= frames.size(); frame += Channels) {
        // Between two samples the sound is the straight line from one to the other.
        const auto index = static_cast<size_t>(channel.at);
        const auto share = static_cast<float>(channel.at - static_cast<double>(index));
        const size_t next = index + 1 < pcm.size() ? index + 1 : 0;
        const float after = next != 0 || channel.isLooping ? pcm[next] : 0.0f;
        const float sample = (pcm[index] + (after - pcm[index]) * share) * scale;
        for (int side = 0; side < Channels; ++side) frames[frame + side] += sample;

        channel.at += channel.pitch;
        if (channel.at < length) continue;
        if (!channel.isLooping) {
            channel.isDone = true;
            return;
        }
        channel.at = std::fmod(channel.at, length);
    }
}

}
