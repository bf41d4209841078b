#pragma once

#include "framework/RemoteConfig/ALiveEventSystemData.h"
#include "game/Core/Remote/RemoteParameter.h"
#include "game/Systems/TimedEventSystem/RemoteEventWindow.h"

namespace Ostrand::Halloween {

/// One test group's Halloween window. Times read "2025-10-01 00:00:00", in UTC.
struct HalloweenConfigData : Velmor::RemoteConfig::ALiveEventConfigData {
    static void Describe(Engine::TypeBuilder<HalloweenConfigData>& type);

    HalloweenConfigData() = default;
    HalloweenConfigData(bool isFeatureEnabled, std::string earlyAccessTime, std::string startTime,
                        std::string finishTime, std::string lateAccessTime);
};

struct AllTGsHalloweenConfigData : Core::AllTGsOf<HalloweenConfigData> {};

class HalloweenRemoteConfigParameter final
    : public Core::RemoteParameter<HalloweenRemoteConfigParameter, AllTGsHalloweenConfigData> {
    /// Last year's window in every group, long over.
    AllTGsHalloweenConfigData Defaults() const override;
};

/// Answers the Halloween window from the selected test group's remote record, read again at every question, against
/// the UTC time. Offers and the wardrobe find it in the timed-event module's list.
class HalloweenRemoteConfigHandler final : public Core::ARemoteEventWindowHandler {
    Core::RemoteEventWindow Window() const override;
};

}
