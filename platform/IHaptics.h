#pragma once

#include "engine/Core/Types/Enum.h"

namespace Platform {

enum class EHapticPreset { SoftImpact, LightImpact, HeavyImpact, Success, Failure };
ENGINE_ENUM(EHapticPreset, SoftImpact, LightImpact, HeavyImpact, Success, Failure);

/// The phone's vibration.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// On at first. While it is off, `Play` does nothing.
    virtual void SetEnabled(bool isEnabled) = 0;
    virtual void Play(EHapticPreset preset) = 0;
};

}
