/*
 * Sends one game event per button press, built from the fields set on the component. OnCreate
 * connects the button, and OnPressed builds the event.
 */
#include "framework/Tracking/Triggers/GameActionClickTrackTrigger.h"

#include "framework/Tracking/Track.h"

namespace Velmor::Tracking {

using namespace Engine;

ENGINE_TYPE(GameActionClickTrackTrigger, Component);

void GameActionClickTrackTrigger::Describe(TypeBuilder<GameActionClickTrackTrigger>& type) {
    using Self = GameActionClickTrackTrigger;
    type.Field("trackClickCount", &Self::trackClickCount)
        .Field("buttonTrigger", &Self::buttonTrigger)
        .Field("eventId", &Self::eventId)
        .Field("location", &Self::location)
        .Field("feature", &Self::feature)
        .Field("action", &Self::action)
        .Field("actionDetail", &Self::actionDetail);
}

void GameActionClickTrackTrigger::OnCreate() {
    // A button set in the fields wins. With neither that nor one on the entity, the next line has
    // nothing to subscribe to, so one of them is required.
    if (!buttonTrigger) buttonTrigger = GetComponent<Button>();
    buttonTrigger->OnClick.Subscribe(this, &GameActionClickTrackTrigger::OnPressed);
}

void GameActionClickTrackTrigger::OnPressed() {
    // Counts before sending, so the first press reports 1. Without trackClickCount the counter
    // stands still.
    const EventValue count = trackClickCount ? CoreEventValues::Click(++_clickCount) : EventValue();
    Track::GameEvent(eventId, {feature, action, actionDetail, location, {}, count});
}

}
