/*
 * Carries a progression step as an action, up to three naming texts and the dimensions of the base
 * class. VelmorJustTrackManager reads the texts straight from the public fields and takes the
 * dimensions from GetDimensions.
 */
#pragma once

#include "engine/Core/Types/Enum.h"
#include "sdk/Events/VelmorTrackingEventBase.h"

namespace Velmor {

enum class BasicGameProgressionAction { Start, Fail, Complete };
ENGINE_ENUM(BasicGameProgressionAction, Start, Fail, Complete);

/// A step in some progression, which up to three texts name.
struct VelmorGameProgressionEvent : VelmorTrackingEventBase<VelmorGameProgressionEvent> {
    explicit VelmorGameProgressionEvent(std::string action, std::string first = {}, std::string second = {},
                                        std::string third = {})
        : JtAction(std::move(action)), JtProgression1(std::move(first)), JtProgression2(std::move(second)),
          JtProgression3(std::move(third)) {}

    VelmorGameProgressionEvent& SetActionDetails(const std::string& value) {
        return SetDimension(VelmorTrackingEventDimensionKeys::ActionDetail, value);
    }
    VelmorGameProgressionEvent& SetPlayerProgress(const std::string& value) {
        return SetDimension(VelmorTrackingEventDimensionKeys::PlayerProgress, value);
    }

    // Main progression events are published with this in lower case; those logged directly as
    // custom ones keep it as given.
    std::string JtAction;
    std::string JtProgression1;
    std::string JtProgression2;
    std::string JtProgression3;
};

// Adds no data, but as a type of its own it cannot be passed to LogMainGameProgressionEvent, which
// times levels.
struct VelmorCustomProgressionEvent final : VelmorGameProgressionEvent {
    using VelmorGameProgressionEvent::VelmorGameProgressionEvent;
};

/// A step in the main levels.
struct VelmorMainProgressionEvent final : VelmorGameProgressionEvent {
    // The first text is fixed, so level "12" gives "main", "12" and an empty third text.
    VelmorMainProgressionEvent(std::string action, std::string level)
        : VelmorGameProgressionEvent(std::move(action), "main", std::move(level)) {}
};

}
