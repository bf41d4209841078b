#include "engine/Audio/Synthesis/Oscillator.h"

#include "engine/Core/Math/Random.h"

namespace Engine {

namespace {

constexpr float FullTurn = 2 * Math::Pi;
/// As a share of the sample rate: a little under the highest that samples can hold.
constexpr float HighestFrequency = 0.45f;
/// Pitch and filters are worked out once for this many samples.
constexpr size_t SamplesPerTuning = 16;

/// Frequencies are in turns per sample. Every wave is in phase with the sine, so that layers add up.
class Oscillator {
public:
    float Next(EWave wave, float frequency) {
        const float sample = Sample(wave, frequency);
        _phase = glm::fract(_phase + frequency);
        return sample;
    }

private:
    float Sample(EWave wave, float frequency) {
        switch (wave) {
        case EWave::Sine: return std::sin(FullTurn * _phase);
        case EWave::Triangle: return 1 - 4 * std::abs(glm::fract(_phase + 0.25f) - 0.5f);
        case EWave::Square: return Saw(_phase, frequency) - Saw(glm::fract(_phase + 0.5f), frequency);
        case EWave::Saw: return Saw(_phase, frequency);
        case EWave::Noise: return _noise.Range(-1.0f, 1.0f);
        }
        return 0;
    }

    /// Its jump is rounded off over two samples; a sharp one would whistle at pitches that nobody played.
    static float Saw(float phase, float frequency) {
        const float justAfter = std::max(1 - phase / frequency, 0.0f);
        const float justBefore = std::max(1 - (1 - phase) / frequency, 0.0f);
        return 1 - 2 * phase - justAfter * justAfter + justBefore * justBefore;
    }

    float _phase = 0;
    Random _noise;
};

/// A state-variable filter of two poles, which stays stable while its cut-off slides.
class ToneFilter {
public:
    struct Bands {
        float low;
        float high;
    };

    explicit ToneFilter(float resonance) : _damping(1 / resonance) {}

    void Tune(float cutOff) { _gain = std::tan(Math::Pi * cutOff); }

    Bands Split(float sample) {
        const float high = (sample - (_damping + _gain) * _band - _low) / (1 + _gain * (_damping + _gain));
        const float band = _band + _gain * high;
        const float low = _low + _gain * band;
        _band = band + _gain * high;
        _low = low + _gain * band;
        return {low, high};
    }

private:
    float _damping;
    float _gain = 0;
    float _band = 0;
    float _low = 0;
};

float LoudnessAt(const Tone& tone, float time) {
    float loudness = tone.volume;
    if (time < tone.attack) loudness *= Math::SmoothStep(0, 1, time / tone.attack);
    if (time > tone.length) loudness *= Math::SmoothStep(1, 0, (time - tone.length) / tone.release);
    if (tone.decay > 0) loudness *= std::pow(0.1f, time / tone.decay);
    return loudness * (1 - tone.tremolo.depth * (1 - std::cos(FullTurn * tone.tremolo.rate * time)) / 2);
}

}

std::vector<float> RenderTone(const Tone& tone, float sampleRate) {
    const bool hasLowPass = !tone.lowPass.points.empty();
    const bool hasHighPass = !tone.highPass.points.empty();
    const auto perSample = [=](float hertz) { return std::min(hertz / sampleRate, HighestFrequency); };
    Oscillator oscillator;
    ToneFilter lowPass(tone.resonance);
    ToneFilter highPass(tone.resonance);
    float frequency = 0;

    std::vector<float> samples(static_cast<size_t>(tone.Duration() * sampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const float time = static_cast<float>(i) / sampleRate;
        if (i % SamplesPerTuning == 0) {
            const float progress = Math::InverseLerp(0, tone.glide > 0 ? tone.glide : tone.length, time);
            const float semitones = tone.vibrato.depth * std::sin(FullTurn * tone.vibrato.rate * time);
            frequency = perSample(tone.pitch.At(progress) * std::exp2(semitones / 12));
            if (hasLowPass) lowPass.Tune(perSample(tone.lowPass.At(progress)));
            if (hasHighPass) highPass.Tune(perSample(tone.highPass.At(progress)));
        }
        float sample = oscillator.Next(tone.wave, frequency);
        if (hasLowPass) sample = lowPass.Split(sample).low;
        if (hasHighPass) sample = highPass.Split(sample).high;
        samples[i] = sample * LoudnessAt(tone, time);
    }
    return samples;
}

}
