#pragma once

#include "framework/Core/Modules/AModule.h"

namespace Ostrand::Cheats {

/// Switches the debug console off, so that no player opens it by chance. The development build's own button still
/// opens it for testers.
class CheatModule final : public Velmor::Core::AModule {
public:
    static void Describe(Engine::TypeBuilder<CheatModule>& type);

private:
    Engine::Task<bool> ActivateModule() override;

    bool enableInDevBuilds = true; ///< Not consulted: the console is off in every build.
};

}
