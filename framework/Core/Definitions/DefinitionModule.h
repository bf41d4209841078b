#pragma once

#include "framework/Core/Modules/AModule.h"

namespace Velmor::Core {

/// Hands the definition database to `DefinitionResolver`. Without one, or with an id used twice, start-up stops.
class DefinitionModule final : public AModule {
public:
    static void Describe(Engine::TypeBuilder<DefinitionModule>& type);

private:
    Engine::Task<bool> ActivateModule() override;
};

}
