/*
 * Keeps a channel for each voice that sounds: `Present` brings the channels up to date, and `Mix`
 * turns them into samples, under a lock they share. `Present` calls `Start` again for a voice that
 * still has no channel, which is how one joins in after its clip is rendered or when a place comes
 * free. Short clips play from samples rendered once for each score; longer ones have a stream,
 * which `Mix` fills between two holds of the lock.
 */
#include "engine/Audio/Output/VoiceMixer.h"

namespace Engine {

namespace {

/// A voice that loops, or waited less than this for its samples, is played from its start rather than lose that.
constexpr double LongestLateStart = 0.25;
/// Beyond these a pitch is held: below the lower a sound would hang on one sample.
constexpr float LowestPitch = 1.0f / 64;
constexpr float HighestPitch = 16;
constexpr float FullScale = 32'767;
/// A clip longer than this, in seconds, is made as it plays rather than kept whole.
constexpr float LongestWholeClip = 5;

}

VoiceMixer::~VoiceMixer() {
    // What is still being rendered would outlive the mixer otherwise.
    AwaitRendering();
}

void VoiceMixer::Present(std::span<const Voice> voices) {
    const std::lock_guard lock(_mixing);
    std::erase_if(_channels, [&](const auto& entry) {
        const auto& [id, channel] = entry;
        // A channel that is done also stays while its voice is presented; without it, `Start`
        // could play the clip a second time.
        if (std::ranges::find(voices, id, &Voice::id) != voices.end()) return false;
        // A missing voice that had ended may play out its rest, but not if it is paused, as it
        // would then never finish.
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
        for (auto& [id, channel] : _channels) {
            if (!channel.stream || channel.isPaused || channel.isDone) continue;
            const double end = channel.at + channel.pitch * static_cast<double>(frames.size() / Channels);
            // From 100.5 at pitch 1, a block of 1024 frames ends at 1124.5. Its last frame reads
            // samples 1123 and 1124, and the stream is asked for 1126, past both.
            _streamsToMake.emplace_back(channel.stream, static_cast<int64_t>(end) + 2);
        }
    }
    // These pairs keep the streams alive, since `Present` may erase their channels while the lock
    // is free.
    for (const auto& [stream, end] : _streamsToMake) stream->MakeUpTo(end);
    _streamsToMake.clear();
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
    // The key holds the score, so its address cannot be reused by another while the entry exists.
    const auto [entry, isNew] = _samples.try_emplace(score);
    if (isNew)
        entry->second =
            std::async(std::launch::async, [score] { return std::make_shared<const Pcm>(score->RenderPcm()); }).share();
    // This only asks, without waiting: `Present` holds the lock here, and the device needs it to
    // mix.
    const bool isReady = entry->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    return isReady ? entry->second.get() : nullptr;
}

void VoiceMixer::Start(const Voice& voice) {
    const bool isStreamed = voice.score->duration > LongestWholeClip;
    // Asked for before the checks below, so that a paused voice's clip is already being rendered
    // when it resumes.
    const std::shared_ptr<const Pcm> samples = isStreamed ? nullptr : SamplesOf(voice.score);
    const bool isLate = !voice.isLooping && voice.position > LongestLateStart;
    if (!isStreamed && (!samples || samples->empty())) return;
    // A sound of 0.1 s that ended before it could start is still played whole; one that ended
    // beyond `LongestLateStart` is dropped.
    if (voice.isPaused || (isLate && voice.hasEnded) || _channels.size() >= MostChannels) return;

    Channel channel{.samples = samples, .at = isLate ? voice.position * Score::SampleRate : 0};
    if (isStreamed) channel.stream = std::make_shared<ScoreStream>(voice.score, static_cast<int64_t>(channel.at));
    if (channel.at >= channel.Length()) return;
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
    const double length = channel.Length();
    const float scale = channel.gain / FullScale;
    for (size_t frame = 0; frame + Channels <= frames.size(); frame += Channels) {
        // Between two samples the sound is the straight line from one to the other.
        const auto index = static_cast<int64_t>(channel.at);
        const auto share = static_cast<float>(channel.at - static_cast<double>(index));
        const float now = channel.SampleAt(index);
        // After its last sample a clip that does not loop slopes down to 0.
        const bool hasNext = channel.isLooping || static_cast<double>(index + 1) < length;
        const float after = hasNext ? channel.SampleAt(index + 1) : 0.0f;
        // At 10.25, between samples of 100 and 200, this is 125 before scaling.
        const float sample = (now + (after - now) * share) * scale;
        for (int side = 0; side < Channels; ++side) frames[frame + side] += sample;

        channel.at += channel.pitch;
        if (channel.at < length || (channel.isLooping && channel.stream)) continue;
        if (!channel.isLooping) {
            channel.isDone = true;
            return;
        }
        // Keeping the remainder avoids a shift at each loop: 1000.5 in 1000 samples becomes 0.5.
        channel.at = std::fmod(channel.at, length);
    }
}

double VoiceMixer::Channel::Length() const {
    return static_cast<double>(stream ? stream->Length() : std::ssize(*samples));
}

float VoiceMixer::Channel::SampleAt(int64_t index) const {
    if (stream) return stream->At(index);
    // The remainder lets a looping clip's last sample lead into its first.
    return (*samples)[static_cast<size_t>(index) % samples->size()];
}

}
