/*
 * Turns level, ad and cooldown happenings into attribution events and fetches the user id, test
 * group and attribution data from the installed IAttribution. Callers that may run too early go
 * through WhenReady, which queues their calls until Initialize has stored the session id and then
 * runs them in order. The logging methods end in FinalizeDimensionAndPublishEvent, where empty
 * dimensions are left out and the session id is added. Level timing depends on a tracker that
 * exists only when there is a token, so its users test for it first.
 */
#include "sdk/Attribution/VelmorJustTrackManager.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Text/Text.h"

#include "platform/Services.h"
#include "sdk/Settings.h"
#include <deque>

namespace Velmor {

using namespace Engine;
using namespace Platform;

namespace {

/// Calls that came before the manager was initialized, in the order they came.
Global<std::deque<std::function<void(VelmorJustTrackManager&)>>> waitingCalls;

IAttribution& AttributionService() {
    return Services::Get<IAttribution>();
}

std::string AdEventName(AdEvent event, bool isFailureDueToSDKValidation) {
    switch (event) {
    case AdEvent::RequestedToShow: return "s_ad_request";
    case AdEvent::Loaded: return "s_ad_loaded";
    case AdEvent::FailedToLoad: return "s_ad_failedToLoad";
    // A failed show has two names, which keep failures from the SDK's own validation apart from
    // the others.
    case AdEvent::FailedToShow: return isFailureDueToSDKValidation ? "s_ad_sdk_failedToShow" : "s_ad_failedToShow";
    case AdEvent::Closed: return "s_ad_closed";
    default: return "";
    }
}

}

ENGINE_TYPE(VelmorJustTrackManager, SdkManager<VelmorJustTrackManager>);

bool VelmorJustTrackManager::IsJustTrackTokenValid() {
    // Valid means only that the text is not empty; its form is not checked.
    return !Settings::Instance().justTrackAndroidToken.empty();
}

void VelmorJustTrackManager::Initialize(std::string sessionID) {
    if (IsJustTrackTokenValid()) {
        _levelDurationTracker.emplace();
        AttributionService().Start(Settings::Instance().justTrackAndroidToken);
    } else {
        Logger.Warn("The attribution token is invalid; the service will not be started.");
    }
    if (sessionID.empty()) Logger.Error("SessionID is Null or Empty");
    // Stored before the waiting calls run, so that the events they publish carry the session id
    // too.
    _sessionIDValue = std::move(sessionID);
    FetchUserId();
    // Set before the queue is emptied, so that a waiting call which itself uses WhenReady runs its
    // call at once instead of queueing it.
    _isInitialized = true;
    // The exchange leaves an empty queue behind and loops over the old contents, so calls added
    // meanwhile cannot disturb the loop.
    for (const auto& call : std::exchange(*waitingCalls, {})) call(*this);
}

void VelmorJustTrackManager::WhenReady(std::function<void(VelmorJustTrackManager&)> call) {
    // Both tests are needed: the manager can exist before Initialize has run, and a call made then
    // would miss the session id.
    if (const Ref<VelmorJustTrackManager> manager = Instance(); manager && manager->_isInitialized)
        return call(*manager);
    // With 1000 calls waiting, the front one goes and the new one joins the end, so the queue
    // stays at 1000.
    if (waitingCalls->size() == MostWaiting) {
        Logger.Warn("{} events wait for the SDK already; the oldest is dropped.", MostWaiting);
        waitingCalls->pop_front();
    }
    waitingCalls->push_back(std::move(call));
}

void VelmorJustTrackManager::OnPause(bool isPaused) {
    // Without a token there is no tracker, and a pause changes nothing here.
    if (_levelDurationTracker) isPaused ? _levelDurationTracker->Pause() : _levelDurationTracker->Resume();
}

// Initialize does not await this, so UserId may still be empty while the first events go out. A
// ServiceError leaves it unchanged.
Task<> VelmorJustTrackManager::FetchUserId() {
    try {
        _userId = co_await AttributionService().FetchUserId();
    } catch (const ServiceError& error) {
        Logger.Debug("There is no user id: {}", error.what());
    }
}

Task<int> VelmorJustTrackManager::FetchTestGroupID() {
    try {
        _activeTestGroupID = (co_await AttributionService().FetchTestGroup()).value_or(1);
    } catch (const ServiceError& error) {
        // Set again here because an earlier fetch may have stored another group: after a 4, a
        // failed fetch returns 1 and not the old 4.
        _activeTestGroupID = 1;
        // An error without text is passed over silently; the caller still gets group 1.
        if (*error.what()) Logger.Error("Failed to fetch test group index: {}", error.what());
    }
    co_return _activeTestGroupID;
}

Task<std::optional<UserAttributionData>> VelmorJustTrackManager::FetchUserAttributionData() {
    Logger.Debug("Fetching the attribution data");
    // Catches every std::exception, not just ServiceError as the other fetches do, so those
    // failures too end in an empty result.
    try {
        const Attribution answer = co_await AttributionService().FetchAttribution();
        Logger.Debug("Fetched the attribution data");
        for (const auto& [label, text] : {std::pair{"User id", answer.userId},
                                          {"Network", answer.partner},
                                          {"Channel", answer.channel},
                                          {"Campaign", answer.campaign},
                                          {"Source bundle id", answer.sourceBundleId}})
            if (!text.empty()) Logger.Debug("{}: {}", label, text);
        // The values are matched by position, so their order must follow the fields of
        // UserAttributionData: the partner becomes NetworkName.
        co_return UserAttributionData{answer.userId,   answer.partner,        answer.channel,
                                      answer.campaign, answer.sourceBundleId, answer.createdAt};
    } catch (const std::exception& error) {
        Logger.Error("Failed to fetch the attribution data: {}", error.what());
    }
    co_return std::nullopt;
}

void VelmorJustTrackManager::LogEvent(std::string eventName, const Dimensions& dimensions,
                                      std::optional<double> unitValue, bool hasDuration) {
    FinalizeDimensionAndPublishEvent({.name = std::move(eventName), .value = unitValue, .isDuration = hasDuration},
                                     dimensions);
}

void VelmorJustTrackManager::LogMainGameProgressionEvent(BasicGameProgressionAction action,
                                                         const VelmorMainProgressionEvent& event) {
    std::optional<double> duration;
    // Start resets the clock, so time from an earlier attempt is not carried over. Complete stops
    // the clock before reading it; the other actions publish no duration.
    if (_levelDurationTracker && action == BasicGameProgressionAction::Start) _levelDurationTracker->Start();
    if (_levelDurationTracker && action == BasicGameProgressionAction::Complete) {
        _levelDurationTracker->Stop();
        duration = _levelDurationTracker->GetActiveDurationInMilliseconds();
    }
    // The copy takes just the base part, which holds the texts and dimensions, and leaves the
    // caller's event as it was. An action "Complete" is published as "complete".
    VelmorGameProgressionEvent lowered = event;
    lowered.JtAction = Text::ToLower(event.JtAction);
    LogCustomProgressionEvent(lowered, duration);
}

void VelmorJustTrackManager::LogCustomProgressionEvent(const VelmorGameProgressionEvent& event,
                                                       std::optional<double> duration) {
    // The closing true marks the value as a duration, also when a caller passes none.
    FinalizeDimensionAndPublishEvent(
        {event.JtAction, {event.JtProgression1, event.JtProgression2, event.JtProgression3}, duration, true},
        event.GetDimensions());
}

void VelmorJustTrackManager::LogAdEvent(const AdEventInfo& info, bool isFailureDueToSDKValidation) {
    // A missing error is replaced by a default one, so the dimensions can be built in one way.
    // Code 0 becomes an empty text, which is left out on publishing.
    const AdError error = info.AdError.value_or(AdError());
    const Dimensions dimensions{
        {"ad_type", EnumName(info.AdType)},
        {"placement_name", info.PlacementName},
        {"ad_network", info.MaxImpressionData ? info.MaxImpressionData->network.value_or("") : ""},
        {"fail_reason", error.ErrorMessage},
        {"error_code", error.ErrorCode != 0 ? std::to_string(error.ErrorCode) : ""},
    };
    // Only for the log line: it skips empty values, as publishing does, so the line shows what is
    // handed on.
    std::vector<std::string> pairs;
    for (const auto& [key, value] : dimensions)
        if (!value.empty()) pairs.push_back(key + ": " + value);

    const std::string name = AdEventName(info.AdEvent, isFailureDueToSDKValidation);
    Logger.Debug("Published Event: {} with params: {}.", name, Text::Join(pairs, ", "));
    LogEvent(name, dimensions);
}

void VelmorJustTrackManager::LogAdImpressionEvent(const AdEventInfo& info) {
    // Without impression data there is no revenue or network to report, so the event goes out with
    // no dimensions of its own.
    if (!info.MaxImpressionData) return LogEvent("ad_impression");
    // Seventeen significant digits let the exact double be read back from the text: 0.1 is written
    // as 0.10000000000000001.
    LogEvent("ad_impression", {{"ad_type", EnumName(info.AdType)},
                               {"revenue", fmt::format("{:.17G}", info.MaxImpressionData->revenue)},
                               {"network", info.MaxImpressionData->network.value_or("unknown")},
                               {"is_first", fmt::to_string(info.IsFirstAdImpression)}});
}

void VelmorJustTrackManager::LogCooldownSetEvent(float cooldownValue, int levelID,
                                                 UserSegmentationType segmentationType, bool isPendingCooldownConfig) {
    // A cooldown of zero or less is not reported.
    if (cooldownValue <= 0) return;
    // The waiting flag matters only to segmentations that use eCPM; for the others its text is
    // empty and the dimension is dropped.
    LogEvent("cooldown_set", {{"cooldown_value", Text::FromNumber(cooldownValue)},
                              {"config_type", EnumName(segmentationType)},
                              {"level_id", std::to_string(levelID)},
                              {"waited_for_first_impression",
                               UsesEcpm(segmentationType) ? fmt::to_string(isPendingCooldownConfig) : ""}});
}

void VelmorJustTrackManager::FinalizeDimensionAndPublishEvent(AttributionEvent event, const Dimensions& dimensions) {
    IAttribution& service = AttributionService();
    // Empty keys and values are skipped without a warning, before the service is asked. A rejected
    // dimension is logged, but the event is still published without it.
    for (const auto& [key, value] : dimensions)
        if (!key.empty() && !value.empty() && !service.AddDimension(event, key, value))
            Logger.Warn("The dimension {} of {} was rejected.", key, event.name);
    if (!_sessionIDValue.empty()) service.AddDimension(event, "session_id", _sessionIDValue);
    service.Publish(event);
}

}
