/*
 * Sets an entity active or inactive by the state of a live event. That state is read only on
 * creation or on enabling, as the two flags choose; nothing here follows a later change.
 */
#include "game/Systems/EventSystem/LiveEventObjectToggle.h"

namespace Ostrand::Core {

using namespace Engine;
using Velmor::RemoteConfig::ALiveEventSystemData;

ENGINE_TYPE(LiveEventObjectToggle, Component);

void LiveEventObjectToggle::Describe(TypeBuilder<LiveEventObjectToggle>& type) {
    type.Field("triggerOnStart", &LiveEventObjectToggle::triggerOnStart)
        .Field("triggerOnEnable", &LiveEventObjectToggle::triggerOnEnable)
        .Field("objectToToggle", &LiveEventObjectToggle::objectToToggle)
        .Field("eventDefinition", &LiveEventObjectToggle::eventDefinition);
}

void LiveEventObjectToggle::OnCreate() {
    // Has to come before the toggle, which uses `objectToToggle` without a check.
    if (!objectToToggle) objectToToggle = GetEntity();
    if (triggerOnStart) ToggleObject();
}

void LiveEventObjectToggle::OnEnable() {
    if (triggerOnEnable) ToggleObject();
}

void LiveEventObjectToggle::ToggleObject() {
    const Ref<LiveEventDefinition> event = eventDefinition.IsValid() ? eventDefinition.Resolve() : nullptr;
    // A missing definition or missing settings count as an event that is not running, and the
    // object is hidden. In the second case `GetEventData` logs an error too.
    const Ref<ALiveEventSystemData> data = event ? event->GetEventData<ALiveEventSystemData>() : nullptr;
    objectToToggle->SetActive(data && data->IsFeatureEnabled() && data->IsTimeStarted());
}

}
