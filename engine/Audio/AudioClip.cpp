/*
 * Registers the clip type, with `echoes` as its one described field.
 */
#include "engine/Audio/AudioClip.h"

namespace Engine {

ENGINE_TYPE(AudioClip, Asset);

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
    type.Field("echoes", &AudioClip::echoes);
}

}
