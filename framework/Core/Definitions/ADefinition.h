#pragma once

#include "engine/Content/Asset.h"

namespace Velmor::Core {

/// The number of a definition. It compares and sorts as the integer that it converts to. In JSON it is `{"id": 7}`;
/// a bare number is read too.
struct DefinitionId {
    static const DefinitionId Invalid;

    constexpr DefinitionId(int value = 0) : id(value) {}
    /// `Invalid` for an empty reference.
    template <class Definition>
    DefinitionId(const Engine::Ref<Definition>& definition) : id(definition ? definition->Id().id : 0) {}

    constexpr bool IsValid() const { return id > 0; }
    constexpr operator int() const { return id; }

    void Read(const Engine::Json& from);
    Engine::Json Write() const;

    int id;
};

inline constexpr DefinitionId DefinitionId::Invalid;

/// A piece of content that the rest of the game, and the save file, know by a unique positive `id`.
class ADefinition : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<ADefinition>& type);

    DefinitionId Id() const { return id; }
    /// For definitions that are made by code. The resolver does not notice a later change.
    void SetId(DefinitionId value) { id = value; }
    std::string ToString() const { return std::to_string(id); }
    operator DefinitionId() const { return id; }

private:
    int id = 0;
};

}

template <> struct std::hash<Velmor::Core::DefinitionId> : std::hash<int> {};
template <> struct fmt::formatter<Velmor::Core::DefinitionId> : formatter<int> {};
