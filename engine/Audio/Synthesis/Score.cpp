#include "engine/Audio/Synthesis/Score.h"

#include "engine/Audio/Synthesis/Oscillator.h"

namespace Engine {

namespace {

void MixAround(std::vector<float>& ring, const std::vector<float>& sound, float delay, float volume) {
    size_t at = Score::SamplesIn(delay) % ring.size();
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
    const std::vector<float> dry = RenderDry();
    std::vector<float> samples = dry;
    for (const Echo& echo : echoes) MixAround(samples, dry, echo.delay, echo.volume);
    return samples;
}

std::vector<int16_t> Score::RenderPcm() const {
    // The same sums as `Render`, in the same order, but each sample is made as it is stored, without a second copy.
    const std::vector<float> dry = RenderDry();
    std::vector<size_t> echoFrom;
    for (const Echo& echo : echoes) echoFrom.push_back(dry.size() - Score::SamplesIn(echo.delay) % dry.size());
    std::vector<int16_t> pcm(dry.size());
    for (size_t i = 0; i < dry.size(); ++i) {
        float sample = dry[i];
        for (size_t e = 0; e < echoes.size(); ++e) sample += dry[(i + echoFrom[e]) % dry.size()] * echoes[e].volume;
        pcm[i] = static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    }
    return pcm;
}

std::vector<float> Score::RenderDry() const {
    std::vector<float> dry(std::max<size_t>(Score::SamplesIn(duration), 1));
    // A tune plays the same few notes over and over: each is rendered once, and let go after it last sounds.
    OrderedMap<Tone, int> usesLeft;
    for (Tone tone : tones) {
        tone.delay = 0;
        ++usesLeft[tone];
    }
    OrderedMap<Tone, std::vector<float>> rendered;
    for (Tone tone : tones) {
        const float delay = std::exchange(tone.delay, 0);
        std::vector<float>& sound = rendered[tone];
        if (sound.empty()) sound = RenderTone(tone, SampleRate);
        MixAround(dry, sound, delay, 1);
        if (--*usesLeft.Find(tone) == 0) rendered.erase(tone);
    }
    return dry;
}

}
