/*
 * Fills a map from a system's class to its live event system when the controller is created, and
 * answers lookups from it. The map is filled only in `OnCreate`, so a lookup before that finds
 * nothing.
 */
#include "game/Systems/EventSystem/EventSystemController.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(EventSystemController, Velmor::Core::SingletonBehaviour<EventSystemController>);

void EventSystemController::Describe(TypeBuilder<EventSystemController>& type) {
    type.Field("eventSystemCreators", &EventSystemController::eventSystemCreators);
}

void EventSystemController::OnCreate() {
    SingletonBehaviour::OnCreate();
    for (const Ref<Velmor::Systems::ASystemCreator>& creator : eventSystemCreators) {
        const Ref<IEventSystem> system = creator->GetSystem<IEventSystem>();
        if (!system) return;
        // The key is the runtime type of the system, so a second system of the same class replaces
        // the first.
        _eventSystems[&AsObject(*system).GetType()] = system;
    }
}

Ref<IEventSystem> EventSystemController::GetEventSystem(const Type& eventType) const {
    if (const Ref<IEventSystem>* system = _eventSystems.Find(&eventType)) return *system;
    Log::Error("No Matching event registered");
    return {};
}

}
