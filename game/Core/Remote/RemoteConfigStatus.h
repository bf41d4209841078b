#pragma once

#include "engine/Core/Objects/Global.h"

namespace Ostrand::Core {

/// Whether remote values arrived during start-up, for what is made too late to hear of it.
class RemoteConfigStatus {
public:
    static bool IsFetched() { return *isFetched; }
    static void SetFetchedSuccessful(bool status);

private:
    static inline Engine::Global<bool> isFetched;
};

}
