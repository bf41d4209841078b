#pragma once

#include "engine/Audio/Synthesis/Tone.h"

namespace Engine {

/// One fainter, later copy of a whole sound.
struct Echo {
    static void Describe(TypeBuilder<Echo>& type);

    float delay = 0;
    float volume = 0;
};

/// All that a clip's samples are made from. It is plain data, so any thread may render it.
struct Score {
    static constexpr int SampleRate = 44'100;
    /// Rounded, and none before the start.
    static size_t SamplesIn(float seconds) {
        return static_cast<size_t>(std::max(std::lround(static_cast<double>(seconds) * SampleRate), 0L));
    }

    std::vector<Tone> tones; ///< Each with its pitch in hertz, and its delay from the start.
    std::vector<Echo> echoes;
    float duration = 0; ///< What rings on past it is heard at the start, so that a loop has no seam.

    /// One channel, in which 1 is full scale.
    std::vector<float> Render() const;
    /// The same as a device or a file takes it. What is too loud is clipped.
    std::vector<int16_t> RenderPcm() const;

private:
    /// The tones alone.
    std::vector<float> RenderDry() const;
};

}
