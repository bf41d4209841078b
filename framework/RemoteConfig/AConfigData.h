#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Velmor::RemoteConfig {

/// The base of a remote record whose class is known only at run time. Each subclass needs an `ENGINE_TYPE` line.
struct AConfigData : Engine::Object {
    std::string ToJson() const;
};

using ConfigData = std::shared_ptr<const AConfigData>;

}
