/*
 * Wraps each module's own activation with a log line for its outcome, and checks declared
 * dependencies when the attribute is made.
 */
#include "framework/Core/Modules/AModule.h"

#include "engine/Core/Log.h"

namespace Velmor::Core {

using namespace Engine;

ENGINE_TYPE(AModule, Asset);

Task<bool> AModule::Activate() {
    // An exception here skips both log lines; only a returned false is reported as a failure.
    const bool isActivated = co_await ActivateModule();
    if (isActivated)
        Log::Info("<color=green>[{}] activated.</color>", Name());
    else
        Log::Error("<color=red>[{}] failed to activate! Check log for errors.</color>", Name());
    co_return isActivated;
}

ModuleDependencyAttribute::ModuleDependencyAttribute(bool isLate, std::vector<const Type*> modules)
    : Dependencies(std::move(modules)), LateInitialization(isLate) {
    // Reads the member because `modules` has been moved from. A null entry is refused as well,
    // with an empty name in the message.
    for (const Type* type : Dependencies)
        if (!type || !type->Is(TypeOf<AModule>()))
            throw std::invalid_argument(
                fmt::format("Type {} is not a valid module type.", type ? type->FullName() : ""));
}

}
