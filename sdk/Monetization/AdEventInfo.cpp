/*
 * Runs the caller's callbacks under a guard, skipping those left unset, since calling an empty
 * `std::function` throws.
 */
#include "sdk/Monetization/AdEventInfo.h"

#include "engine/Core/Log.h"

namespace Velmor {

void AdCallbacks::Succeed() const {
    if (onSuccess) Engine::Guarded(nullptr, onSuccess);
}

void AdCallbacks::Fail(const AdError& error) const {
    if (onFailure) Engine::Guarded(nullptr, [&] { onFailure(error); });
}

}
