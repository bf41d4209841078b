/*
 * Keeps the one list of bound systems that lookups search. Binding and owning are separate: `Add`
 * makes a system findable, while `Keep` ties its lifetime to the registry.
 */
#include "framework/Systems/SystemProvider.h"

#include "engine/Core/Log.h"
#include "engine/Core/Objects/TypeName.h"

namespace Velmor::Systems {

using namespace Engine;

namespace {

struct Registry {
    // The latest goes first, since it may lean on those before it.
    ~Registry() {
        while (!owned.empty()) owned.pop_back();
    }

    // In the order of binding, so `Find` answers with the earliest system that fits.
    std::vector<Ref<ISystem>> systems;
    std::vector<std::unique_ptr<ISystem>> owned;
};

Global<Registry> registry;

}

Object* SystemProvider::Find(Wanted wanted) {
    // An entry whose handle no longer gives an object is passed over.
    for (const Ref<ISystem>& system : registry->systems)
        if (Object* object = system.GetHandle().Get(); object && wanted.accepts(*object)) return object;

    Log::Error("Failed to find System of type '{}'", ShortTypeName(wanted.type));
    return nullptr;
}

// A copy, so a caller can go through it while further systems are bound; those do not show up in
// it.
std::vector<Ref<ISystem>> SystemProvider::All() {
    return registry->systems;
}

void SystemProvider::Add(Ref<ISystem> system, const std::type_info& boundAs, std::string_view caller) {
    if (!system)
        return Log::Error("Attempting to bind a null instance of '{}' from '{}'!", FullTypeName(boundAs),
                          caller.empty() ? "unknown" : caller);

    // Through a reference, `typeid` gives the object's own class, so the message does not just say
    // `ISystem`.
    const ISystem& instance = *system;
    // A second entry for the same system would make it turn up twice in `All`.
    if (std::ranges::count(registry->systems, system) > 0)
        return Log::Error("Failed to bind '{}' - already bound!", ShortTypeName(typeid(instance)));
    registry->systems.push_back(system);
}

void SystemProvider::Keep(std::unique_ptr<ISystem> system) {
    registry->owned.push_back(std::move(system));
}

}
