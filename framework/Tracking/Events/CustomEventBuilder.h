#pragma once

#include "framework/Tracking/Events/CustomGameEvent.h"

namespace Velmor::Tracking {

/// What a caller can say about an event, any of which may be left out: `{.Location = EventLocations::popup}`.
struct EventFields {
    EventFeature Feature;
    EventAction Action;
    EventActionDetail ActionDetail;
    EventLocation Location;
    EventItemId ItemId;
    EventValue ItemCount;
    EventTransactionId TransactionId;
};

/// An event that is being put together, before it has its context.
struct CustomEventBuilder : EventFields {
    CustomEventBuilder(EventId id, EventName name, EventFields fields = {})
        : EventFields(std::move(fields)), Id(id), Name(std::move(name)) {}

    static CustomEventBuilder GameEvent(EventId id, EventFields fields = {});
    static CustomEventBuilder IAP(EventId id, EventFields fields = {});
    static CustomEventBuilder RV(EventId id, EventFields fields = {});
    static CustomEventBuilder Interstitial(EventId id, EventFields fields = {});

    void Submit() const;
    /// With the present time, and the scene, level position and progression that the data provider gives.
    CustomGameEvent ToCustomGameEvent() const;

    EventId Id;
    EventName Name;
};

}
