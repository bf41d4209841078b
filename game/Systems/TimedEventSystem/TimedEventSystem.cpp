/*
 * Hands out event handlers by type from a list that the module supplies. On activation the module
 * binds a system built from its own handlers, and the typed lookup in the header then goes through
 * Require.
 */
#include "game/Systems/TimedEventSystem/TimedEventSystem.h"

#include "engine/Core/Objects/TypeName.h"
#include "framework/Core/Modules/AModule.h"
#include "framework/Systems/SystemProvider.h"

namespace Ostrand::Core {

using namespace Engine;

ITimedEventHandler& TimedEventSystem::Require(Wanted wanted) const {
    // Empty entries are skipped. List order decides when two handlers match the wanted type: the
    // earlier one wins.
    for (const Ref<ITimedEventHandler>& handler : _handlers)
        if (handler && wanted.accepts(AsObject(*handler))) return *handler;
    throw std::logic_error(
        fmt::format("TimedEventSystem does not contain a registered handler of type: {}.", ShortTypeName(wanted.type)));
}

class TimedEventModule final : public Velmor::Core::AModule {
public:
    static void Describe(TypeBuilder<TimedEventModule>& type) { type.Field("handlers", &TimedEventModule::handlers); }

private:
    Task<bool> ActivateModule() override {
        // The system gets a copy of the list, so later changes to the module's list do not reach
        // it.
        Velmor::Systems::SystemProvider::Bind(std::make_unique<TimedEventSystem>(handlers));
        co_return true;
    }

    std::vector<Ref<ITimedEventHandler>> handlers;
};

ENGINE_TYPE(TimedEventModule, Velmor::Core::AModule);

}
