/*
 * Registers the base class of remote parameters and looks up a parameter's text in the service
 * under its key.
 */
#include "sdk/RemoteConfig/VelmorRemoteConfigParameter.h"

#include "platform/IRemoteConfig.h"
#include "platform/Services.h"

namespace Velmor {

ENGINE_TYPE(VelmorRemoteConfigParameter, Engine::Object);

std::string VelmorRemoteConfigParameter::ActivatedText() const {
    return Platform::Services::Get<Platform::IRemoteConfig>().TextOf(Key());
}

}
