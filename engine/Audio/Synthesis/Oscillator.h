#pragma once

#include "engine/Audio/Synthesis/Tone.h"

namespace Engine {

/// The samples of one tone, without its delay. The same tone always gives the same samples, noise too.
std::vector<float> RenderTone(const Tone& tone, float sampleRate);

}
