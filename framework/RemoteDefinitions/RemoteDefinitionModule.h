#pragma once

#include "framework/Core/Modules/AModule.h"

namespace Velmor::RemoteDefinitions {

/// Gives every remote definition its cached record at start-up, and its remote one whenever values are fetched.
class RemoteDefinitionModule final : public Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<RemoteDefinitionModule>& type);

private:
    Engine::Task<bool> ActivateModule() override;
};

}
