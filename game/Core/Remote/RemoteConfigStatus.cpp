/*
 * Stores the outcome of the remote fetch in a flag shared by the whole game, and logs it.
 */
#include "game/Core/Remote/RemoteConfigStatus.h"

#include "engine/Core/Log.h"
#include "sdk/VelmorLogger.h"

namespace Ostrand::Core {

using namespace Engine;

void RemoteConfigStatus::SetFetchedSuccessful(bool status) {
    *isFetched = status;
    Log::Info("Remote Config fetched: {}", Velmor::TruthText(status));
}

}
