/*
 * Declares the start-up step that holds references to databases and puts them into the shared
 * registry.
 */
#pragma once

#include "framework/Core/Database/DatabaseProvider.h"
#include "framework/Core/Modules/AModule.h"

namespace Velmor::Core {

/// Binds its databases in list order.
class DatabaseModule final : public AModule {
public:
    static void Describe(Engine::TypeBuilder<DatabaseModule>& type);

private:
    Engine::Task<bool> ActivateModule() override;

    // Order matters: a lookup returns the first match.
    std::vector<Engine::Ref<ADatabase>> databases;
};

}
