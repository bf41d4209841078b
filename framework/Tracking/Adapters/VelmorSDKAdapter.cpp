/*
 * Translates tracked events into calls of the services SDK. Game events and custom progressions
 * are copied into the SDK's own event objects, while level progressions go to a separate call for
 * start, loss or win. Nothing is kept between calls, so the order in which events arrive does not
 * matter here.
 */
#include "framework/Tracking/Adapters/VelmorSDKAdapter.h"

#include "sdk/VelmorSDK.h"

namespace Velmor::Tracking {

ENGINE_TYPE(VelmorSDKAdapterCreator, Engine::Object, ITrackingAdapterCreator);

void VelmorSDKAdapter::PublishGameEvent(const CustomGameEvent& event, std::optional<double> duration) {
    // Just the primary pair is sent: its key becomes the item type and its value the item value,
    // so "coins" with 50 arrives as type "coins", value 50.
    const EventValue& count = event.ItemCount.Primary;
    VelmorSDK::Tracking::TrackEvent(VelmorCustomInGameEvent(event.Name.Text)
                                        .SetFeature(event.Feature.Text)
                                        .SetAction(event.Action.Text)
                                        .SetActionDetail(event.ActionDetail.Text)
                                        .SetLocation(event.Location.Text)
                                        .SetItemID(event.ItemId.Text)
                                        .SetItemType(count.Key)
                                        .SetItemValue(count.Value)
                                        .SetTrigger(event.TransactionId.Text)
                                        .SetLevel(event.LevelInfo.ToString())
                                        .AddCustomDimension("player_progress", std::to_string(event.PlayerProgression)),
                                    duration);

    // Comes on top of the normal tracking above. For a purchase the pair is read as currency and
    // price, so "USD" with 4.99 logs 4.99 in USD; the tracked event must fill it that way.
    if (event.Name == CoreEventNames::iap_event && event.Action == CoreEventActions::success)
        VelmorSDK::Tracking::LogInAppPurchaseAppEventToFacebook(
            count.Value, {{"currency", count.Key}, {"product", event.ItemId.Text}});
}

void VelmorSDKAdapter::PublishLevelProgressionEvent(const LevelProgression& level) {
    // An absent progress is sent as an empty text, so the receiver cannot tell the two apart.
    const std::string progress = level.CurrentProgress.value_or("");
    // There is no default case: an action outside these three would send nothing.
    switch (level.Action) {
    case EProgressionAction::Start:
        return VelmorSDK::Tracking::TrackLevelStart(level.LevelId, level.LevelName, progress);
    case EProgressionAction::Fail: return VelmorSDK::Tracking::TrackLevelFail(level.LevelId, level.LevelName, progress);
    case EProgressionAction::Complete:
        return VelmorSDK::Tracking::TrackLevelComplete(level.LevelId, level.LevelName, progress);
    }
}

void VelmorSDKAdapter::PublishCustomProgressionEvent(const CustomProgressionEvent& event, const ProgressionTexts& texts,
                                                     std::optional<double> duration) {
    // The three texts go by position and are dereferenced unchecked; the caller must have set
    // them.
    VelmorCustomProgressionEvent progression(event.Action.Text, *texts.Progression1, *texts.Progression2,
                                             *texts.Progression3);
    progression.SetActionDetails(event.ActionDetail.Text)
        .SetFeature(event.Feature.Text)
        .SetLocation(event.Location.Text)
        .SetLevel(event.LevelInfo.ToString())
        .SetPlayerProgress(std::to_string(event.PlayerProgression));
    // The duration travels beside the event, not in it, and may be absent.
    VelmorSDK::Tracking::TrackCustomProgression(progression, duration);
}

}
