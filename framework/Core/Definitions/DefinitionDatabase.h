#pragma once

#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/Core/Definitions/ADefinition.h"

namespace Velmor::Core {

/// Every definition of the game: those that `definitions` lists, then the others in `folders`, by path.
class DefinitionDatabase final : public ADatabase {
public:
    static void Describe(Engine::TypeBuilder<DefinitionDatabase>& type);

    /// A slot may be empty.
    const std::vector<Engine::Ref<ADefinition>>& Definitions() const { return definitions; }
    void OnFieldsChanged() override;

private:
    std::vector<Engine::Ref<ADefinition>> definitions;
    std::vector<std::string> folders;
};

}
