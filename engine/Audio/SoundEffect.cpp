/*
 * Checks an effect's tones and works out how long it lasts, for the score that `AudioClip` keeps.
 */
#include "engine/Audio/SoundEffect.h"

namespace Engine {

ENGINE_TYPE(SoundEffect, AudioClip);

void SoundEffect::Describe(TypeBuilder<SoundEffect>& type) {
    type.Field("tones", &SoundEffect::tones).Field("loopSeconds", &SoundEffect::loopSeconds);
}

Score SoundEffect::Compose() const {
    float lastTone = 0;
    for (const Tone& tone : tones) {
        tone.Check();
        if (tone.length == 0) throw DataError("each tone of an effect needs a length");
        lastTone = std::max(lastTone, tone.delay + tone.Duration());
    }
    float lastEcho = 0;
    for (const Echo& echo : echoes) lastEcho = std::max(lastEcho, echo.delay);

    // Tones that end at 0.5 and 0.8 s, with echoes of 0.1 and 0.3 s, last 0.8 + 0.3 = 1.1 s,
    // unless `loopSeconds` is set.
    const float duration = loopSeconds.value_or(lastTone + lastEcho);
    if (duration <= 0) throw DataError("an effect needs tones, and its loopSeconds must be above 0");
    return {tones, echoes, duration};
}

}
