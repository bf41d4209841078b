/*
 * Answers lookups of definitions by id, by name and in database order from one process-wide index.
 * Initialization builds that index from a database; until then the lookups find nothing. Ids go
 * through a hash map, while names are searched in list order, so with equal names the earlier
 * definition is met first.
 */
#include "framework/Core/Definitions/DefinitionResolver.h"

#include "engine/Core/Log.h"
#include "engine/Core/Objects/TypeName.h"
#include "engine/Core/Text/Text.h"
#include "framework/Core/Definitions/DefinitionDatabase.h"

namespace Velmor::Core {

using namespace Engine;

namespace {

struct RuntimeDefinitionResolver {
    /// A second definition with an id that is taken is refused, and the game goes on without it.
    void Add(ADefinition& definition) {
        // `emplace` leaves a taken id untouched, so the first definition wins. The early return
        // keeps the refused one out of `inOrder` too, and both containers hold the same
        // definitions.
        const auto [entry, isNew] = byId.emplace(definition.Id(), definition);
        if (!isNew)
            return Log::Error("The definitions {} and {} both have the id {}: the second is left out.",
                              entry->second->DebugName(), definition.DebugName(), entry->first);
        inOrder.push_back(definition);
    }

    std::unordered_map<DefinitionId, Ref<ADefinition>> byId;
    std::vector<Ref<ADefinition>> inOrder;
};

Global<RuntimeDefinitionResolver> runtimeResolver;

}

std::string DefinitionResolver::GetName(DefinitionId id) {
    const ADefinition* definition = FindById(id);
    return definition ? definition->Name() : "";
}

void DefinitionResolver::Initialize(const DefinitionDatabase& database) {
    // Built aside and moved in whole, so a second call replaces the earlier index instead of
    // adding to it.
    RuntimeDefinitionResolver resolver;
    std::vector<size_t> emptySlots;
    for (size_t index = 0; index < database.Definitions().size(); ++index) {
        if (const Ref<ADefinition>& definition = database.Definitions()[index])
            resolver.Add(*definition);
        else
            emptySlots.push_back(index);
    }
    *runtimeResolver = std::move(resolver);
    // Empty slots do not stop the others from being served. For the slots A, empty, B the warning
    // names index 1.
    if (emptySlots.empty()) return;

    Log::Warning("Definition Database entries null at indices: {}", Text::Join(emptySlots, ", "));
    Log::Error("Definition Database contains invalid entries! Check log for warnings.");
}

ADefinition* DefinitionResolver::FindById(DefinitionId id) {
    const auto entry = runtimeResolver->byId.find(id);
    return entry == runtimeResolver->byId.end() ? nullptr : entry->second.Get();
}

ADefinition* DefinitionResolver::FindByName(std::string_view name, Wanted wanted) {
    for (const Ref<ADefinition>& definition : InOrder()) {
        if (definition->Name() != name) continue;
        // A definition with the right name but the wrong type logs an error and the search goes
        // on, so a later match can still be returned after that line.
        if (wanted.accepts(*definition)) return definition.Get();
        Log::Error("Could not find Definition '{}' of Type {}, was {}", name, ShortTypeName(wanted.type),
                   definition->GetType().Name());
    }
    Log::Error("Could not find Definition of name '{}'", name);
    return nullptr;
}

const std::vector<Ref<ADefinition>>& DefinitionResolver::InOrder() {
    return runtimeResolver->inOrder;
}

}
