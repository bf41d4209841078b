#pragma once

#include "engine/Audio/Synthesis/Score.h"

#include <span>

namespace Engine {

/// One playing of one clip, as it should sound in this frame.
struct Voice {
    uint64_t id = 0;
    std::shared_ptr<const Score> score;
    double position = 0; ///< Seconds into the clip.
    float gain = 1;
    float pitch = 1;
    bool isLooping = false;
    bool isPaused = false;
    bool hasEnded = false; ///< By the engine's clock. An output that is behind plays the rest.
};

/// Where sound goes. It only follows the engine, which never asks it anything, so a game is the same without one.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// All that sounds now. A voice that is missing, and had not ended, was stopped.
    virtual void Present(std::span<const Voice> voices) = 0;
};

}
