/*
 * Stores a value under a key when a button is pressed or the component is enabled. The base class
 * decides when, and the derived class's Store decides what.
 */
#include "framework/Tracking/Triggers/EventLocationTrigger.h"

namespace Velmor::Tracking {

using namespace Engine;

ENGINE_TYPE(AKeyedTrigger, Component);

void AKeyedTrigger::Describe(TypeBuilder<AKeyedTrigger>& type) {
    type.Field("triggerOnEnable", &AKeyedTrigger::triggerOnEnable)
        .Field("key", &AKeyedTrigger::key)
        .Field("buttonTrigger", &AKeyedTrigger::buttonTrigger);
}

void AKeyedTrigger::OnCreate() {
    // The button is optional; without one, enabling is the remaining cause to store.
    if (buttonTrigger) buttonTrigger->OnClick.Subscribe(this, &AKeyedTrigger::Store);
}

void AKeyedTrigger::OnEnable() {
    // Runs at every enabling, so showing the object again renews the entry if another trigger has
    // overwritten it.
    if (triggerOnEnable) Store();
}

ENGINE_TYPE(EventLocationTrigger, AKeyedTrigger);

void EventLocationTrigger::Describe(TypeBuilder<EventLocationTrigger>& type) {
    type.Field("location", &EventLocationTrigger::location);
}

}
