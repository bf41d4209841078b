#pragma once

#include "engine/Core/Time/DateTime.h"
#include "engine/Core/Types/Enum.h"
#include "framework/Tracking/Events/EventLevelInfo.h"
#include "framework/Tracking/Events/EventText.h"

namespace Velmor::Tracking {

enum class EProgressionAction { Start, Fail, Complete };
ENGINE_ENUM(EProgressionAction, Start, Fail, Complete);

using EProgressionType = EProgressionAction;

/// "start", "fail" or "complete".
std::string ToTrackingString(EProgressionAction action);

/// A step of some progression other than the main levels.
struct CustomProgressionEvent {
    /// Without a level position it takes the data provider's, and without a time the present.
    explicit CustomProgressionEvent(EProgressionAction action, EventFeature feature = {},
                                    EventActionDetail actionDetail = {}, EventLocation location = {},
                                    const EventLevelInfo& levelInfo = {}, Engine::DateTime time = {});

    EventAction Action;
    EventActionDetail ActionDetail;
    EventFeature Feature;
    EventLocation Location;
    EventLevelInfo LevelInfo;
    int PlayerProgression;
    Engine::DateTime Time;
};

}
