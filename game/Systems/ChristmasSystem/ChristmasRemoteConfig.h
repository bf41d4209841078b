#pragma once

#include "framework/RemoteConfig/ALiveEventSystemData.h"
#include "game/Core/Remote/RemoteParameter.h"
#include "game/Systems/TimedEventSystem/RemoteEventWindow.h"

namespace Ostrand::Christmas {

/// The Christmas window as it comes from afar: times as "2026-12-20 00:00:00".
struct ChristmasConfigData : Velmor::RemoteConfig::ALiveEventConfigData {
    static void Describe(Engine::TypeBuilder<ChristmasConfigData>& type);
};

/// Off, and every time the minimum date, until a record comes.
class ChristmasRemoteConfigParameter final
    : public Core::RemoteParameter<ChristmasRemoteConfigParameter, ChristmasConfigData> {
    ChristmasConfigData Defaults() const override;
};

/// Answers for the parts that content ties to Christmas, from the current record against the UTC clock. A time that
/// cannot be read keeps every window that needs it closed.
class ChristmasRemoteConfigHandler final : public Core::ARemoteEventWindowHandler {
    Core::RemoteEventWindow Window() const override;
};

}
