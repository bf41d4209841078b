#pragma once

#include "engine/Core/Objects/Event.h"

namespace Ostrand::Core {

struct BootstrapperEvents {
    /// From the remote debug view, when it is created and when a tester confirms.
    static inline Engine::GlobalEvent<> OnRemoteConfigDebugReady;
};

}
