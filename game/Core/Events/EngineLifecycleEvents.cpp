/*
 * Registers the runner, whose overrides pass component hooks on to global events.
 */
#include "game/Core/Events/EngineLifecycleEvents.h"

namespace Ostrand::Core {

using namespace Engine;

ENGINE_TYPE(EngineLifecycleRunner, Component);

}
