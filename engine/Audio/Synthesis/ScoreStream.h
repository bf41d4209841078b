#pragma once

#include "engine/Audio/Synthesis/Score.h"

#include <memory>

namespace Engine {

/// Makes a score's samples a few at a time, in the order they are heard, so that a long clip is never kept whole. What
/// it makes is what `Score::RenderPcm` makes, looped: the same sums in another order, so a sample may differ by one.
/// Each tone is rendered as its start comes near; that takes as long as rendering the whole clip, once a loop.
class ScoreStream {
public:
    /// From `first`, which counts samples from the clip's start and may lie in any loop.
    ScoreStream(std::shared_ptr<const Score> score, int64_t first);

    /// The sample at `index`, which may not go back by more than a few samples before the last one asked for.
    int16_t At(int64_t index);
    /// Renders what comes up to, but not including, `end`, so that `At` has it at hand.
    void MakeUpTo(int64_t end);
    /// Samples in a loop.
    int64_t Length() const { return _length; }

    /// How far back `At` may go.
    static constexpr int64_t Lookback = 4;

private:
    struct Start {
        int64_t at = 0; ///< In the first loop.
        size_t tone = 0;
    };

    float& Dry(int64_t index) { return _dry[static_cast<size_t>(index) & (_dry.size() - 1)]; }
    void MixNextTone();

    std::shared_ptr<const Score> _score;
    int64_t _length;
    std::vector<Start> _starts; ///< In the order they sound.
    std::vector<int64_t> _echoDelays;
    int64_t _longestTone = 0;
    int64_t _longestEcho = 0;

    /// The tones alone, in a ring, round what is being made.
    std::vector<float> _dry;
    int64_t _keptFrom; ///< What `_dry` holds from before this is cleared.
    int64_t _loop;     ///< Of the next tone to mix in.
    size_t _next = 0;  ///< The next tone to mix in, of `_starts`.

    std::vector<int16_t> _made; ///< The samples from `_madeFrom` up to `_madeUpTo`.
    int64_t _madeFrom;
    int64_t _madeUpTo;
    int64_t _lastAsked;
};

}
