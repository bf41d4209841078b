#pragma once

#include "framework/Core/Definitions/DefinitionResolver.h"

namespace Velmor::Core {

namespace Detail {

DefinitionId ReadDefinitionRef(const Engine::Json& from, const Engine::Reader& reader, Engine::Wanted wanted);

}

/// Names a definition of class `T` by its id. Content writes the definition's path, or the id; JSON has `{"id": 7}`.
template <class T> class DefinitionRef {
public:
    DefinitionRef() = default;
    DefinitionRef(DefinitionId value) : id(value) {}
    template <std::derived_from<T> U> DefinitionRef(const U& definition) : id(definition.Id()) {}
    template <std::derived_from<T> U> DefinitionRef(const Engine::Ref<U>& definition) : id(definition) {}
    template <std::derived_from<T> U> DefinitionRef(const DefinitionRef<U>& other) : id(other.Id()) {}

    DefinitionId Id() const { return id; }
    /// Whether the id is positive; nothing is looked up.
    bool IsValid() const { return id.IsValid(); }
    /// Empty when no definition has the id, or it is no `T`.
    Engine::Ref<T> Resolve() const { return DefinitionResolver::Resolve<T>(id); }
    /// "" when no definition has the id.
    std::string GetName() const { return DefinitionResolver::GetName(id); }

    /// Resolves, and throws if that gives nothing.
    Engine::Ref<T> operator->() const { return Resolve(); }
    operator DefinitionId() const { return id; }
    bool operator==(const DefinitionRef&) const = default;

    void Read(const Engine::Json& from, const Engine::Reader& reader) {
        id = Detail::ReadDefinitionRef(from, reader, Engine::Wanted::Of<T>());
    }
    Engine::Json Write() const { return id.Write(); }

private:
    DefinitionId id;
};

}

template <class T> struct std::hash<Velmor::Core::DefinitionRef<T>> {
    size_t operator()(Velmor::Core::DefinitionRef<T> reference) const { return std::hash<int>()(reference.Id()); }
};
