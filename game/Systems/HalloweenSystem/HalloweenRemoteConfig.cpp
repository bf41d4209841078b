/*
 * Supplies the Halloween window from remote config, with built-in defaults. Defaults gives all
 * test groups the same record, and the handler turns the selected record into the window that
 * timed-event queries use.
 */
#include "game/Systems/HalloweenSystem/HalloweenRemoteConfig.h"

namespace Ostrand::Halloween {

using namespace Engine;

REMOTE_PARAMETER(HalloweenRemoteConfigParameter);
ENGINE_TYPE(HalloweenRemoteConfigHandler, Core::ARemoteEventWindowHandler);

void HalloweenConfigData::Describe(TypeBuilder<HalloweenConfigData>& type) {
    type.Base<ALiveEventConfigData>();
}

HalloweenConfigData::HalloweenConfigData(bool isFeatureEnabled, std::string earlyAccessTime, std::string startTime,
                                         std::string finishTime, std::string lateAccessTime) {
    // Assigned in the body because these members are inherited, and a constructor's initializer
    // list cannot name a base's members.
    IsFeatureEnabled = isFeatureEnabled;
    EarlyAccessTime = std::move(earlyAccessTime);
    StartTime = std::move(startTime);
    FinishTime = std::move(finishTime);
    LateAccessTime = std::move(lateAccessTime);
}

AllTGsHalloweenConfigData HalloweenRemoteConfigParameter::Defaults() const {
    // Early access and start are equal here, so no early phase precedes the start. The finish
    // follows 34 days later, and late access ends three days after that.
    const HalloweenConfigData window(true, "2025-10-01 00:00:00", "2025-10-01 00:00:00", "2025-11-04 00:00:00",
                                     "2025-11-07 00:00:00");
    AllTGsHalloweenConfigData defaults;
    defaults.TargetGroupInfos.assign(Core::TestGroupCount, window);
    return defaults;
}

Core::RemoteEventWindow HalloweenRemoteConfigHandler::Window() const {
    return Core::RemoteEventWindow(HalloweenRemoteConfigParameter::Selected());
}

}
