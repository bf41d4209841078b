#pragma once

#include "framework/Core/Modules/AModule.h"

namespace Velmor::TestGroups {

/// Completes the selection at once with whatever group is stored. The game's gate stores the SDK's afterwards.
class TestGroupSelectorModule final : public Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<TestGroupSelectorModule>& type);

    Engine::Task<> WaitForTestGroupSelection();

private:
    Engine::Task<bool> ActivateModule() override;
};

}
