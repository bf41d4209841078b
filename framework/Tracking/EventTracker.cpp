/*
 * Completes what a caller reports and passes the result to each adapter in turn. Every method
 * gathers its values once, before its loop, so all adapters are given the same ones. Nothing is
 * stored, and without adapters the result is simply dropped.
 */
#include "framework/Tracking/EventTracker.h"

namespace Velmor::Tracking {

void EventTracker::TrackCustomEvent(const CustomEventBuilder& builder) const {
    const CustomGameEvent event = builder.ToCustomGameEvent();
    for (const auto& adapter : _adapters) adapter->PublishGameEvent(event, std::nullopt);
}

void EventTracker::TrackLevelProgression(EProgressionAction action, const CustomEventBuilder* builder) const {
    const ITrackingDataProvider& context = Track::DataProvider();
    const LevelProgression progression{action, context.CurrentProgression(), context.LevelName(), {}, builder};
    for (const auto& adapter : _adapters) adapter->PublishLevelProgressionEvent(progression);
}

void EventTracker::TrackCustomProgressionEvent(const CustomProgressionEvent& event, const ProgressionTexts& texts,
                                               std::optional<double> duration) const {
    // Each text falls back on its own: with only Progression2 given, the first and third come from
    // the event's level position.
    const ProgressionTexts complete{texts.Progression1.value_or(event.LevelInfo.Primary),
                                    texts.Progression2.value_or(event.LevelInfo.Secondary),
                                    texts.Progression3.value_or(event.LevelInfo.Tertiary)};
    for (const auto& adapter : _adapters) adapter->PublishCustomProgressionEvent(event, complete, duration);
}

}
