/*
 * Registers the trigger type and describes its placement field under the name "placement".
 */
#include "game/Core/Tracking/EventPlacementTrigger.h"

namespace Ostrand::Core {

ENGINE_TYPE(EventPlacementTrigger, Velmor::Tracking::AKeyedTrigger);

void EventPlacementTrigger::Describe(Engine::TypeBuilder<EventPlacementTrigger>& type) {
    type.Field("placement", &EventPlacementTrigger::placement);
}

}
