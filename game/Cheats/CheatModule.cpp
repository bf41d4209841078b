/*
 * Replaces the debug console's settings with ones that leave it no trigger, after a very short
 * wait, and then reports success.
 */
#include "game/Cheats/CheatModule.h"

#include "engine/Core/Async/Wait.h"
#include "framework/UI/Debugging/Console/DebugConsole.h"

namespace Ostrand::Cheats {

using namespace Engine;
using Velmor::UI::DebugConsole;

ENGINE_TYPE(CheatModule, Velmor::Core::AModule);

void CheatModule::Describe(TypeBuilder<CheatModule>& type) {
    type.Attribute(Velmor::Core::LateModule<>()).Field("enableInDevBuilds", &CheatModule::enableInDevBuilds);
}

Task<bool> CheatModule::ActivateModule() {
    co_await RealSeconds(0.001);
    // A whole new value is assigned, so settings not named here return to their defaults.
    DebugConsole::Settings() = {
        .isEnabled = false, .triggerMode = Velmor::UI::EDebugConsoleTrigger::Off, .isTriggerEnabled = false};
    co_return true;
}

}
