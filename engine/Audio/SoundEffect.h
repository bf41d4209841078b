#pragma once

#include "engine/Audio/AudioClip.h"

namespace Engine {

/// Tones laid over each other. It lasts until the last of them, and its echo, has died away.
class SoundEffect final : public AudioClip {
public:
    static void Describe(TypeBuilder<SoundEffect>& type);

private:
    Score Compose() const override;

    std::vector<Tone> tones;
    std::optional<float> loopSeconds; ///< For a sound that repeats: the time from one start to the next.
};

}
