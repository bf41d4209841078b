/*
 * Names the fields of a live event's definition and reports requests for settings of the wrong
 * type. `GetEventData` comes here only when its cast gives nothing.
 */
#include "game/Systems/EventSystem/LiveEventDefinition.h"

#include "engine/Core/Log.h"
#include "engine/Core/Objects/TypeName.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(LiveEventDefinition, Velmor::Core::ADefinition);

void LiveEventDefinition::Describe(TypeBuilder<LiveEventDefinition>& type) {
    type.Field("eventIcon", &LiveEventDefinition::eventIcon)
        .Field("liveEventData", &LiveEventDefinition::liveEventData);
}

void LiveEventDefinition::LogUnknownData(const std::type_info& wanted, std::string_view callingMember) const {
    // The exception is logged, not thrown, so the caller goes on with an empty reference. A
    // definition without settings prints 'NULL' as its type.
    const LiveEventDefinitionException error(
        fmt::format("Unknown LiveEvent data type. Accessed '{}' in '{}()', but type is '{}'!", ShortTypeName(wanted),
                    callingMember, liveEventData ? liveEventData->GetType().Name() : "NULL"));
    Log::Exception(std::make_exception_ptr(error), DebugName());
}

}
