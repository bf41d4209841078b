#include "engine/Audio/Synthesis/ScoreStream.h"

#include "engine/Audio/Synthesis/Oscillator.h"

#include <bit>

namespace Engine {

namespace {

/// Samples made in one go: what lies between the tones that one go reads and those it mixes in.
constexpr int64_t StreamBlock = 1024;

int64_t StreamSamplesIn(float seconds) {
    return static_cast<int64_t>(Score::SamplesIn(seconds));
}

/// As many as `RenderTone` makes.
int64_t ToneSamples(const Tone& tone) {
    return static_cast<int64_t>(tone.Duration() * static_cast<float>(Score::SampleRate));
}

int64_t FloorDivided(int64_t a, int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

}

ScoreStream::ScoreStream(std::shared_ptr<const Score> score, int64_t first)
    : _score(std::move(score)), _length(std::max<int64_t>(StreamSamplesIn(_score->duration), 1)) {
    for (size_t i = 0; i < _score->tones.size(); ++i) {
        _starts.push_back({StreamSamplesIn(_score->tones[i].delay) % _length, i});
        _longestTone = std::max(_longestTone, ToneSamples(_score->tones[i]));
    }
    std::ranges::stable_sort(_starts, {}, &Start::at);
    for (const Echo& echo : _score->echoes) {
        _echoDelays.push_back(StreamSamplesIn(echo.delay) % _length);
        _longestEcho = std::max(_longestEcho, _echoDelays.back());
    }
    // What is read, what an echo reads behind it and what the tones mixed in for it ring on into all fit at once.
    _dry.resize(std::bit_ceil(static_cast<size_t>(_longestEcho + StreamBlock + _longestTone + 1)));

    _keptFrom = first - _longestEcho;
    _madeFrom = _madeUpTo = _lastAsked = first;
    // The first tone to mix in is the first that still sounds where the stream starts, also from a loop before.
    const int64_t heardFrom = _keptFrom - _longestTone;
    _loop = FloorDivided(heardFrom, _length);
    const int64_t inLoop = heardFrom - _loop * _length;
    _next = static_cast<size_t>(std::ranges::lower_bound(_starts, inLoop, {}, &Start::at) - _starts.begin());
    if (_next == _starts.size()) {
        _next = 0;
        ++_loop;
    }
}

int16_t ScoreStream::At(int64_t index) {
    if (index >= _madeUpTo) MakeUpTo(index + 1);
    if (index < _madeFrom) throw std::out_of_range("a stream of samples went back further than it keeps");
    _lastAsked = std::max(_lastAsked, index);
    return _made[static_cast<size_t>(index - _madeFrom)];
}

void ScoreStream::MakeUpTo(int64_t end) {
    if (end <= _madeUpTo) return;
    if (const int64_t keepFrom = std::max(_madeFrom, _lastAsked - Lookback); keepFrom > _madeFrom) {
        _made.erase(_made.begin(), _made.begin() + std::min(keepFrom - _madeFrom, std::ssize(_made)));
        _madeFrom = keepFrom;
    }
    while (_madeUpTo < end) {
        const int64_t to = std::min(end, _madeUpTo + StreamBlock);
        while (!_starts.empty() && _starts[_next].at + _loop * _length < to) MixNextTone();
        for (int64_t i = _madeUpTo; i < to; ++i) {
            float sample = Dry(i);
            for (size_t e = 0; e < _echoDelays.size(); ++e)
                sample += Dry(i - _echoDelays[e]) * _score->echoes[e].volume;
            _made.push_back(static_cast<int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX));
        }
        _madeUpTo = to;
        // What no echo reads again is cleared, to take what the tones mixed in from now on leave there.
        for (; _keptFrom < to - _longestEcho; ++_keptFrom) Dry(_keptFrom) = 0;
    }
}

void ScoreStream::MixNextTone() {
    const Start start = _starts[_next];
    const int64_t at = start.at + _loop * _length;
    if (++_next == _starts.size()) {
        _next = 0;
        ++_loop;
    }
    Tone tone = _score->tones[start.tone];
    if (at + ToneSamples(tone) <= _keptFrom) return;
    tone.delay = 0;
    const std::vector<float> sound = RenderTone(tone, Score::SampleRate);
    for (int64_t i = std::max<int64_t>(_keptFrom - at, 0); i < std::ssize(sound); ++i) Dry(at + i) += sound[i];
}

}
