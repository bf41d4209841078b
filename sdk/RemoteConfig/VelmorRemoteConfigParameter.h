#pragma once

#include "engine/Core/Types/TypeBuilder.h"

namespace Velmor {

/// A value that is tuned from afar, as JSON text under its class's name. An `ENGINE_TYPE` line is all it takes to
/// register one. Each adds a `GetValue()` with the type of its record, which `GetRemoteConfigValue` calls.
class VelmorRemoteConfigParameter : public Engine::Object {
public:
    const std::string& Key() const { return GetType().Name(); }

    /// Null for none.
    virtual Engine::Json GetDefaultValue() const = 0;
    /// After each successful run: the activated text, or that of the default.
    virtual void SetValue(const std::string& text) = 0;

protected:
    /// What the service holds for this key right now.
    std::string ActivatedText() const;
};

using RemoteConfigParameters = std::vector<std::unique_ptr<VelmorRemoteConfigParameter>>;

}
