#pragma once

#include "engine/Content/Asset.h"
#include "framework/RemoteConfig/ALiveEventSystemData.h"
#include "game/Core/Remote/RemoteParameter.h"
#include "game/Systems/TimedEventSystem/ITimedEventHandler.h"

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
class ChristmasRemoteConfigHandler final : public Engine::Asset, public Core::ITimedEventHandler {
public:
    bool IsEventEnabled() const override;
    bool IsEventTimeNow() const override;
    bool IsLateAccessTimeNow() const override;
    bool IsEarlyAccessTimeNow() const override;
    bool CanAccessEvent() const override;
    Engine::TimeSpan GetTimeRemainingUntilStart() const override;
    Engine::TimeSpan GetTimeRemainingUntilEnd() const override;
};

}
