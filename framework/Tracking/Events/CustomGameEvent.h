#pragma once

#include "engine/Core/Time/DateTime.h"
#include "framework/Tracking/Events/EventId.h"
#include "framework/Tracking/Events/EventLevelInfo.h"
#include "framework/Tracking/Events/EventValue.h"

namespace Velmor::Tracking {

/// One tracked event with its context, as adapters receive it. `CustomEventBuilder` makes one.
struct CustomGameEvent {
    /// Of the line that the recorder writes for it.
    static constexpr int Version = 2;

    std::string FullId() const { return Id.FullId(); }

    EventId Id;
    EventName Name;
    EventFeature Feature;
    EventAction Action;
    EventActionDetail ActionDetail;
    EventLocation Location;
    EventItemId ItemId;
    EventValueCollection ItemCount;
    EventTransactionId TransactionId;
    EventLevelInfo LevelInfo;
    std::string SceneName;
    int PlayerProgression = 0;
    Engine::DateTime Time; ///< Local.
};

}
