/*
 * Carries a feedback report from the opening of the form to the server's answer.
 * `OpenFeedbackPanel` stores the level and purchase state and raises the event for the panel;
 * `SendFeedback` later combines them with the player's text, posts the JSON and, on success,
 * stores the time that `IsCooldownReady` reads. The panel must therefore be opened through here
 * before a report is sent, or those two facts are empty.
 */
#include "sdk/FeedbackReport/FeedbackReportController.h"

#include "engine/Core/Time/WallClock.h"
#include "platform/IFeedbackService.h"
#include "platform/Services.h"
#include "sdk/FeedbackReport/FeedbackData.h"
#include "sdk/StoredSettingsManager.h"
#include "sdk/VelmorSDK.h"

namespace Velmor {

using namespace Engine;

ENGINE_TYPE(FeedbackReportController, VelmorSingleton<FeedbackReportController>);

bool FeedbackReportController::IsCooldownReady() {
    const std::optional<DateTime> last = DateTime::ParseRoundTrip(StoredSettingsManager::LastFeedbackTime());
    // A stored time that is missing or cannot be parsed counts as ready. The limit is inclusive:
    // with a cooldown of 60, exactly 60 seconds is enough.
    return !last || (WallClock::UtcNow() - *last).TotalSeconds() >= Settings::Instance().quilletFeedbackCooldown;
}

void FeedbackReportController::OpenFeedbackPanel(NoAdsPurchaseStatus noAdsPurchase, std::string levelNumber) {
    // Both values are set before the event is raised, so they are in place when its subscribers
    // run.
    _hasNoAdsFlag = noAdsPurchase == NoAdsPurchaseStatus::Yes ? "yes" : "no";
    _levelNumber = levelNumber.empty() ? "0" : std::move(levelNumber);
    SetFeedbackReportPanelActive(true);
}

Task<bool> FeedbackReportController::SendFeedback(std::string header, std::string details) {
    // Tests and sets the flag in one step before the first suspension, so a second call made
    // during the request returns here and leaves the flag to the first.
    if (std::exchange(_isSending, true)) co_return false;
    // The facts are gathered before the wait, so reopening the form for another level meanwhile
    // does not alter this report.
    const FeedbackData data =
        FeedbackData::Create({header, details}, _hasNoAdsFlag, VelmorSDK::ActiveTestGroupIndex(), _levelNumber);
    const bool hasArrived = co_await SendPostRequest(ToJson(data));
    _isSending = false;
    if (hasArrived) {
        // Only a report that arrived starts the cooldown; after a failure the player can try again
        // at once.
        StoredSettingsManager::SetLastFeedbackTime(WallClock::UtcNow().ToRoundTrip());
        StoredSettings::Flush();
    }
    co_return hasArrived;
}

Task<bool> FeedbackReportController::SendPostRequest(std::string jsonData) {
    const std::string token = Settings::Instance().GetQuilletFeedbackToken();
    // Without a token no request is made, and the caller sees the same false as for a failed post.
    if (token.empty()) {
        Logger.Error("Quillet Token Is Null Or Empty");
        co_return false;
    }

    const WebRequest request{
        "/feedback/api/create-feedback",
        std::move(jsonData),
        {{"Api-Key", token}, {"Accept", "application/json"}, {"Content-Type", "application/json"}}};
    const WebResponse response = co_await Platform::Services::Get<Platform::IFeedbackService>().Post(request);
    if (response.IsSuccess())
        Logger.Debug("Feedback Sent! Response:  {}", response.body);
    else
        Logger.Debug("Web Request Result Error:  {}", response.error);
    co_return response.IsSuccess();
}

}
