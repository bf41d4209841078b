// A fetched text handed to every remote parameter of the game, each then reading its record from it.

#include "engine/Scene/Loop.h"
#include "game/Core/Remote/RemoteParameter.h"
#include "sdk/RemoteConfig/VelmorRemoteConfigManager.h"
#include "tests/fuzz/FuzzTarget.h"

using namespace Engine;
using Ostrand::Core::ARemoteParameter;

namespace {

/// Reads the record as a system of the game would, whatever its type.
struct RecordReader : ARemoteParameter {
    using ARemoteParameter::Refresh;
};

}

FUZZ_TARGET(RemoteValues) {
    const std::string text(input);
    for (const auto& parameter : Velmor::VelmorRemoteConfigManager::AllRemoteConfigParams()) {
        parameter->SetValue(text);
        if (auto* remote = dynamic_cast<ARemoteParameter*>(parameter.get())) (remote->*&RecordReader::Refresh)();
    }
    Loop::Shutdown();
}
