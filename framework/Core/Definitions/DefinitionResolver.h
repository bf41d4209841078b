#pragma once

#include "framework/Core/Definitions/ADefinition.h"

namespace Velmor::Core {

class DefinitionDatabase;

/// Finds definitions. Until `DefinitionModule` has run it knows none.
class DefinitionResolver {
public:
    /// Empty, without a log line, when no definition has the id or it is no `T`.
    template <class T = ADefinition> static Engine::Ref<T> Resolve(DefinitionId id) {
        return dynamic_cast<T*>(FindById(id));
    }

    /// The first `T` of exactly that name; else error lines and an empty reference.
    template <class T> static Engine::Ref<T> FindDefinition(std::string_view name) {
        return dynamic_cast<T*>(FindByName(name, Engine::Wanted::Of<T>()));
    }

    /// Every `T` in database order, after whatever `collection` holds.
    template <class T> static std::vector<Engine::Ref<T>> All(std::vector<Engine::Ref<T>> collection = {}) {
        for (const Engine::Ref<ADefinition>& definition : InOrder())
            if (const Engine::Ref<T> match = definition.As<T>()) collection.push_back(match);
        return collection;
    }

    /// "" for an unknown id.
    static std::string GetName(DefinitionId id);

    /// Serves that database from now on. Throws `std::invalid_argument`, changing nothing, if an id is used twice.
    static void Initialize(const DefinitionDatabase& database);

private:
    static ADefinition* FindById(DefinitionId id);
    static ADefinition* FindByName(std::string_view name, Engine::Wanted wanted);
    static const std::vector<Engine::Ref<ADefinition>>& InOrder();
};

}
