#pragma once

#include "framework/Core/Modules/AModule.h"

namespace Velmor::Core {

/// Checks a module list against what its modules declare. For tests and tools; start-up itself never asks.
class ModuleDependencyResolver {
public:
    using Modules = std::vector<Engine::Ref<AModule>>;

    /// Whether some order of these modules satisfies every declaration. If not, an error line says why.
    static bool ValidateDependencies(const Modules& modules) { return TrySortModules(modules).has_value(); }
    /// Such an order.
    static std::optional<Modules> TrySortModules(const Modules& modules);
};

}
