/*
 * Starts the systems in two passes: every creator binds its system first, and then `Setup` runs on
 * all that are bound. A `Setup` can thus find another system whatever the order of the slots.
 */
#include "framework/Systems/SystemModule.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::Systems {

using namespace Engine;

ENGINE_TYPE(SystemModule, Core::AModule);

void SystemModule::Describe(TypeBuilder<SystemModule>& type) {
    type.Field("systems", &SystemModule::systems).Attribute(Core::LateModule());
}

Task<bool> SystemModule::ActivateModule() {
    ActivateCreators();
    SystemEvents::OnAllModuleSystemsBound();
    SystemProvider::ForEach<ISystem>([](ISystem& system) { system.Setup(); });
    SystemEvents::OnAllModuleSystemsSetup();
    co_return true;
}

void SystemModule::ActivateCreators() {
    // Empty slots are collected and not reported one by one, so a single run names them all.
    std::vector<size_t> emptySlots;
    for (size_t index = 0; index < systems.size(); ++index) {
        if (systems[index])
            systems[index]->Activate();
        else
            emptySlots.push_back(index);
    }
    if (emptySlots.empty()) return;

    Log::Warning("System Modules null at indices: {}", Text::Join(emptySlots, ", "));
    // Leaves `ActivateModule` before either event is raised or any `Setup` runs, though the filled
    // slots are bound by then.
    throw EmptyRefError("System Modules missing! Check log for warnings.");
}

}
