#pragma once

#include "engine/Scene/Component.h"
#include "framework/Core/Modules/AModule.h"

namespace Velmor::Core {

/// Starts the game up: activates its modules in list order, each awaited before the next. When none of them waits, all
/// are active before any ordinary component of the scene is created.
class CoreModuleInitializer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CoreModuleInitializer>& type);

    const std::vector<Engine::Ref<AModule>>& Modules() const { return modules; }

private:
    void OnCreate() override;

    std::vector<Engine::Ref<AModule>> modules;
};

}
