/*
 * Turns each tracked event into a list of labelled parts and writes them as a single log entry.
 * The three publishing methods differ just in the parts they collect; Write adds the duration and
 * joins them with the separator chosen at construction. The creator at the end reads the settings
 * and makes the adapter if they ask for it.
 */
#include "framework/Tracking/Adapters/LogAdapter.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::Tracking {

using namespace Engine;

namespace {

// The brackets make empty values and stray spaces visible: 12 under "LevelId" gives "LevelId:
// <12>", and an empty text gives "<>".
std::string Labelled(std::string_view label, const auto& value) {
    return fmt::format("{}: <{}>", label, value);
}

std::string ActionWithDetail(const auto& event) {
    return fmt::format("Action: <{}> <{}>", event.Action, event.ActionDetail);
}

}

void LogAdapter::PublishGameEvent(const CustomGameEvent& event, std::optional<double> duration) {
    Write({event.FullId() + ":", Labelled("Name", event.Name), ActionWithDetail(event),
           Labelled("Feature", event.Feature), Labelled("Location", event.Location), Labelled("Scene", event.SceneName),
           Labelled("Level", event.LevelInfo.ToString()), Labelled("Main Progression", event.PlayerProgression),
           Labelled("ItemId", event.ItemId), Labelled("ItemCount", event.ItemCount.ToString()),
           Labelled("TransactionId", event.TransactionId)},
          duration);
}

void LogAdapter::PublishLevelProgressionEvent(const LevelProgression& progression) {
    std::vector<std::string> parts{"Level Progression Event", Labelled("LevelId", progression.LevelId),
                                   Labelled("LevelName", progression.LevelName)};
    // Left out when absent, whereas a progress that is set but empty still shows as
    // "CurrentProgress: <>".
    if (progression.CurrentProgress) parts.push_back(Labelled("CurrentProgress", *progression.CurrentProgress));
    Write(std::move(parts));
}

void LogAdapter::PublishCustomProgressionEvent(const CustomProgressionEvent& event, const ProgressionTexts& texts,
                                               std::optional<double> duration) {
    // The texts are dereferenced unchecked, relying on the interface's promise that all three are
    // set.
    Write({"Custom Progression Event", Labelled("jtAction", event.Action),
           Labelled("jtProgression1", *texts.Progression1), Labelled("jtProgression2", *texts.Progression2),
           Labelled("jtProgression3", *texts.Progression3), ActionWithDetail(event), Labelled("Feature", event.Feature),
           Labelled("Location", event.Location), Labelled("Level", event.LevelInfo.ToString()),
           Labelled("Main Progression", event.PlayerProgression)},
          duration);
}

void LogAdapter::Write(std::vector<std::string> parts, std::optional<double> duration) const {
    // Tests for presence, not for size, so a duration of 0 is written too.
    if (duration) parts.push_back(Labelled("Duration", *duration));
    // The joined text goes in as an argument, so braces inside event texts are not taken for
    // placeholders.
    Log::Info("[TRACK] {}", Text::Join(parts, _separator));
}

ENGINE_TYPE(LogAdapterCreator, Object, ITrackingAdapterCreator);

void LogAdapterCreator::Describe(TypeBuilder<LogAdapterCreator>& type) {
    type.Field("activeInReleaseBuild", &LogAdapterCreator::activeInReleaseBuild)
        .Field("multiline", &LogAdapterCreator::multiline);
}

// Null here means declined, by the same flag that IsWanted reports.
std::unique_ptr<ITrackingAdapter> LogAdapterCreator::TryCreateAdapter(ITrackingSystem&, const TrackingConfig&) {
    return activeInReleaseBuild ? std::make_unique<LogAdapter>(multiline) : nullptr;
}

}
