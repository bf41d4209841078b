/*
 * Records each preset played while haptics are enabled and the service answers.
 */
#include "platform/Local/LocalHaptics.h"

namespace Platform {

using namespace Engine;

void LocalHaptics::Play(EHapticPreset preset) {
    if (_isEnabled && IsAnswering()) Record("haptics.jsonl", Json::Map({{"preset", EnumName(preset)}}));
}

}
