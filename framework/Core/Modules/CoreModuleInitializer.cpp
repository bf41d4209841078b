/*
 * Hands the component's module list to a coroutine when the component is created, and that
 * coroutine then activates the entries by itself.
 */
#include "framework/Core/Modules/CoreModuleInitializer.h"

namespace Velmor::Core {

using namespace Engine;

ENGINE_TYPE(CoreModuleInitializer, Component);

namespace {

// Belongs to no component, so that start-up is finished even if the boot scene closes while a module waits.
Task<> ActivateInOrder(std::vector<Ref<AModule>> modules) {
    // The list is a by-value parameter, so the coroutine keeps its own references across each wait
    // and never reads the component.
    for (size_t index = 0; index < modules.size(); ++index) {
        const Ref<AModule> module = modules[index];
        if (!module) {
            Log::Error("Module at index {}/{} is null!", index + 1, modules.size());
            continue;
        }

        Log::Info("Activating Module {}/{}: {}", index + 1, modules.size(), module->Name());
        try {
            co_await module->Activate();
        } catch (const std::exception& error) {
            // A throwing module ends the whole run, while a null entry is only skipped: in {A,
            // null, B}, B is still reached unless A throws.
            Log::Error("Module {} ({}) failed activation: {}\n", index, module->Name(), error.what());
            co_return;
        }
    }
}

}

void CoreModuleInitializer::Describe(TypeBuilder<CoreModuleInitializer>& type) {
    type.Field("modules", &CoreModuleInitializer::modules).Attribute(ExecutionOrder{-10000});
}

void CoreModuleInitializer::OnCreate() {
    ActivateInOrder(modules);
}

}
