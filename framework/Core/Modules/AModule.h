#pragma once

#include "engine/Content/Asset.h"
#include "engine/Core/Async/Task.h"

namespace Velmor::Core {

/// One step of start-up, which binds something into the process-wide registries. `CoreModuleInitializer` lists them.
class AModule : public Engine::Asset {
public:
    /// Activates the module and logs how that went.
    Engine::Task<bool> Activate();

protected:
    /// False is logged and start-up goes on; an exception stops start-up.
    virtual Engine::Task<bool> ActivateModule() = 0;
};

/// What must stand before a module in the list. Subclasses inherit it. Only `ModuleDependencyResolver` reads it: the
/// list runs as it is written.
struct ModuleDependencyAttribute {
    /// Throws `std::invalid_argument` for a type that is no module.
    ModuleDependencyAttribute(bool isLate, std::vector<const Engine::Type*> modules);

    std::vector<const Engine::Type*> Dependencies;
    bool LateInitialization; ///< It belongs after every module that is not late.
};

/// `type.Attribute(ModuleDependency<DatabaseModule, DefinitionModule>());`
template <class... Modules> ModuleDependencyAttribute ModuleDependency() {
    return {false, {&Engine::TypeOf<Modules>()...}};
}

/// The same for a late module.
template <class... Modules> ModuleDependencyAttribute LateModule() {
    return {true, {&Engine::TypeOf<Modules>()...}};
}

}
