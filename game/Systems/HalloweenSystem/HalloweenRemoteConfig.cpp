#include "game/Systems/HalloweenSystem/HalloweenRemoteConfig.h"

#include "game/Systems/TimedEventSystem/RemoteEventWindow.h"

namespace Ostrand::Halloween {

using namespace Engine;
using Core::RemoteEventWindow;

REMOTE_PARAMETER(HalloweenRemoteConfigParameter);
ENGINE_TYPE(HalloweenRemoteConfigHandler, Asset, Core::ITimedEventHandler);

namespace {

RemoteEventWindow Window() {
    return RemoteEventWindow(HalloweenRemoteConfigParameter::Selected());
}

}

void HalloweenConfigData::Describe(TypeBuilder<HalloweenConfigData>& type) {
    type.Base<ALiveEventConfigData>();
}

HalloweenConfigData::HalloweenConfigData(bool isFeatureEnabled, std::string earlyAccessTime, std::string startTime,
                                         std::string finishTime, std::string lateAccessTime) {
    IsFeatureEnabled = isFeatureEnabled;
    EarlyAccessTime = std::move(earlyAccessTime);
    StartTime = std::move(startTime);
    FinishTime = std::move(finishTime);
    LateAccessTime = std::move(lateAccessTime);
}

AllTGsHalloweenConfigData HalloweenRemoteConfigParameter::Defaults() const {
    const HalloweenConfigData window(true, "2025-10-01 00:00:00", "2025-10-01 00:00:00", "2025-11-04 00:00:00",
                                     "2025-11-07 00:00:00");
    AllTGsHalloweenConfigData defaults;
    defaults.TargetGroupInfos.assign(Core::TestGroupCount, window);
    return defaults;
}

bool HalloweenRemoteConfigHandler::IsEventEnabled() const {
    return Window().IsEventEnabled();
}

bool HalloweenRemoteConfigHandler::IsEventTimeNow() const {
    return Window().IsEventTimeNow();
}

bool HalloweenRemoteConfigHandler::IsLateAccessTimeNow() const {
    return Window().IsLateAccessTimeNow();
}

bool HalloweenRemoteConfigHandler::IsEarlyAccessTimeNow() const {
    return Window().IsEarlyAccessTimeNow();
}

bool HalloweenRemoteConfigHandler::CanAccessEvent() const {
    return Window().CanAccessEvent();
}

TimeSpan HalloweenRemoteConfigHandler::GetTimeRemainingUntilStart() const {
    return Window().GetTimeRemainingUntilStart();
}

TimeSpan HalloweenRemoteConfigHandler::GetTimeRemainingUntilEnd() const {
    return Window().GetTimeRemainingUntilEnd();
}

}
