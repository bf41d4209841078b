#pragma once

#include "engine/Audio/Output/AudioOutput.h"

namespace Engine {

/// The system's sound device. It is opened, and clips are rendered, on other threads; a voice joins in once both are
/// done. Where there is no device, that is logged once and nothing is rendered.
std::unique_ptr<AudioOutput> OpenSoundDevice();

}
