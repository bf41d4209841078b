#pragma once

#include "engine/Core/Types/Enum.h"

namespace Engine {

/// The pace of a move. `In` starts gently, `Out` ends gently, and `Step` waits and then jumps.
enum class EEase {
    Linear,
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};
ENGINE_ENUM(EEase, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
            InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce,
            OutBounce, InOutBounce);

/// How far a move has come at `t` of its time: exactly 0 up to the start, and exactly 1 from the end on.
float Eased(EEase ease, float t);

}
