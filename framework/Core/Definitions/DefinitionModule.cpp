/*
 * Start-up step that fills the definition resolver from the first definition database bound.
 */
#include "framework/Core/Definitions/DefinitionModule.h"

#include "framework/Core/Database/DatabaseModule.h"
#include "framework/Core/Definitions/DefinitionDatabase.h"
#include "framework/Core/Definitions/DefinitionResolver.h"

namespace Velmor::Core {

using namespace Engine;

ENGINE_TYPE(DefinitionModule, AModule);

void DefinitionModule::Describe(TypeBuilder<DefinitionModule>& type) {
    // The database must be bound before this module runs, because its lookup searches only what is
    // bound already.
    type.Attribute(ModuleDependency<DatabaseModule>());
}

Task<bool> DefinitionModule::ActivateModule() {
    DefinitionResolver::Initialize(*DatabaseProvider::Get<DefinitionDatabase>());
    co_return true;
}

}
