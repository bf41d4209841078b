#include "game/Systems/ChristmasSystem/ChristmasRemoteConfig.h"

#include "engine/Core/Time/DateTime.h"
#include "game/Systems/TimedEventSystem/RemoteEventWindow.h"

namespace Ostrand::Christmas {

using namespace Engine;

REMOTE_PARAMETER(ChristmasRemoteConfigParameter);
ENGINE_TYPE(ChristmasRemoteConfigHandler, Asset, Core::ITimedEventHandler);

void ChristmasConfigData::Describe(TypeBuilder<ChristmasConfigData>& type) {
    type.Base<ALiveEventConfigData>();
}

ChristmasConfigData ChristmasRemoteConfigParameter::Defaults() const {
    ChristmasConfigData data;
    data.EarlyAccessTime = data.StartTime = data.FinishTime = data.LateAccessTime = DateTime::Min().ToString();
    return data;
}

namespace {

Core::RemoteEventWindow Window() {
    return Core::RemoteEventWindow(ChristmasRemoteConfigParameter::Current());
}

}

bool ChristmasRemoteConfigHandler::IsEventEnabled() const {
    return Window().IsEventEnabled();
}

bool ChristmasRemoteConfigHandler::IsEventTimeNow() const {
    return Window().IsEventTimeNow();
}

bool ChristmasRemoteConfigHandler::IsLateAccessTimeNow() const {
    return Window().IsLateAccessTimeNow();
}

bool ChristmasRemoteConfigHandler::IsEarlyAccessTimeNow() const {
    return Window().IsEarlyAccessTimeNow();
}

bool ChristmasRemoteConfigHandler::CanAccessEvent() const {
    return Window().CanAccessEvent();
}

TimeSpan ChristmasRemoteConfigHandler::GetTimeRemainingUntilStart() const {
    return Window().GetTimeRemainingUntilStart();
}

TimeSpan ChristmasRemoteConfigHandler::GetTimeRemainingUntilEnd() const {
    return Window().GetTimeRemainingUntilEnd();
}

}
