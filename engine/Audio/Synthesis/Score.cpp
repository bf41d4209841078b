#include "engine/Audio/Synthesis/Score.h"

#include "engine/Audio/Synthesis/Oscillator.h"

namespace Engine {

namespace {

size_t SamplesIn(float seconds) {
    return static_cast<size_t>(std::max(std::lround(static_cast<double>(seconds) * Score::SampleRate), 0L));
}

void MixAround(std::vector<float>& ring, const std::vector<float>& sound, float delay, float volume) {
    size_t at = SamplesIn(delay) % ring.size();
    for (const float sample : sound) {
        ring[at] += sample * volume;
        if (++at == ring.size()) at = 0;
    }
}

}

void Echo::Describe(TypeBuilder<Echo>& type) {
    type.Field("delay", &Echo::delay).Field("volume", &Echo::volume);
}

std::vector<float> Score::Render() const {
    std::vector<float> dry(std::max<size_t>(SamplesIn(duration), 1));
    // A tune plays the same few notes over and over.
    OrderedMap<Tone, std::vector<float>> rendered;
    for (Tone tone : tones) {
        const float delay = std::exchange(tone.delay, 0);
        std::vector<float>& sound = rendered[tone];
        if (sound.empty()) sound = RenderTone(tone, SampleRate);
        MixAround(dry, sound, delay, 1);
    }

    std::vector<float> samples = dry;
    for (const Echo& echo : echoes) MixAround(samples, dry, echo.delay, echo.volume);
    return samples;
}

std::vector<int16_t> Score::RenderPcm() const {
    const std::vector<float> samples = Render();
    std::vector<int16_t> pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        return static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    });
    return pcm;
}

}
