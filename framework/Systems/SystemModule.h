#pragma once

#include "engine/Core/Objects/Event.h"
#include "framework/Core/Modules/AModule.h"
#include "framework/Systems/ASystemCreator.h"

namespace Velmor::Systems {

/// Raised by `SystemModule`, before and after it sets the systems up.
struct SystemEvents {
    static inline Engine::GlobalEvent<> OnAllModuleSystemsBound;
    static inline Engine::GlobalEvent<> OnAllModuleSystemsSetup;
};

/// Lets each creator bind its system, then sets up every system bound so far. An empty slot stops start-up.
class SystemModule final : public Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<SystemModule>& type);

private:
    Engine::Task<bool> ActivateModule() override;
    void ActivateCreators();

    std::vector<Engine::Ref<ASystemCreator>> systems;
};

}
