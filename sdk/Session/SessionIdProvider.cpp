/*
 * Builds the session id from region, device id and current UTC ticks, once for each provider
 * object.
 */
#include "sdk/Session/SessionIdProvider.h"

#include "engine/Core/Time/WallClock.h"
#include "platform/IDevice.h"
#include "platform/Services.h"

namespace Velmor {

std::string LocalSessionIdProvider::GenerateSessionId() {
    auto& device = Platform::Services::Get<Platform::IDevice>();
    return fmt::format("{}_{}_{}", device.Region(), device.UniqueId(), Engine::WallClock::UtcNow().Ticks());
}

}
