#pragma once

#include "framework/RemoteConfig/ALiveEventSystemData.h"
#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::BlackFriday {

/// The sale's remote window, the same for every test group. Times read "11/27/2026 00:00:00".
struct BlackFridayConfigData : Velmor::RemoteConfig::ALiveEventConfigData {
    static void Describe(Engine::TypeBuilder<BlackFridayConfigData>& type);
};

/// Off, with no times, until a remote value says otherwise. A text that holds no record, or one that cannot be read,
/// gives the same.
class BlackFridayRemoteConfigParameter final
    : public Core::RemoteParameter<BlackFridayRemoteConfigParameter, BlackFridayConfigData> {
    BlackFridayConfigData Defaults() const override;
};

/// The sale's window: as content has it, until the remote record is applied at start-up.
class BlackFridaySystemData final : public Velmor::RemoteConfig::ALiveEventSystemData {
public:
    void ApplyConfig(const BlackFridayConfigData& record);
};

}
