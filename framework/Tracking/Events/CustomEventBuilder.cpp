/*
 * Starts events under a fixed name and later turns them into complete ones. A factory sets the id,
 * the name and the caller's fields, Submit hands the builder to Track, and ToCustomGameEvent adds
 * the context of the moment it is called, not of when the builder was made.
 */
#include "framework/Tracking/Events/CustomEventBuilder.h"

#include "engine/Core/Time/WallClock.h"
#include "framework/Tracking/Track.h"

namespace Velmor::Tracking {

CustomEventBuilder CustomEventBuilder::GameEvent(EventId id, EventFields fields) {
    return {id, CoreEventNames::game_event, std::move(fields)};
}

CustomEventBuilder CustomEventBuilder::IAP(EventId id, EventFields fields) {
    return {id, CoreEventNames::iap_event, std::move(fields)};
}

// Recorded as video_rewarded, not as rv_event.
CustomEventBuilder CustomEventBuilder::RV(EventId id, EventFields fields) {
    return {id, CoreEventNames::video_rewarded, std::move(fields)};
}

CustomEventBuilder CustomEventBuilder::Interstitial(EventId id, EventFields fields) {
    return {id, CoreEventNames::video_interstitial, std::move(fields)};
}

void CustomEventBuilder::Submit() const {
    Track::CustomEvent(*this);
}

CustomGameEvent CustomEventBuilder::ToCustomGameEvent() const {
    const ITrackingDataProvider& context = Track::DataProvider();
    // Filled by position, so this order must follow the members of CustomGameEvent. The single
    // ItemCount becomes the collection's Primary.
    return {Id,
            Name,
            Feature,
            Action,
            ActionDetail,
            Location,
            ItemId,
            {ItemCount},
            TransactionId,
            context.LevelInfo(),
            context.LevelName(),
            context.MainProgression(),
            Engine::WallClock::Now()};
}

}
