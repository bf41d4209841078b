#pragma once

#include "engine/Core/Objects/Ref.h"
#include "framework/Tracking/CoreVocabulary.h"
#include "framework/Tracking/Events/CustomEventBuilder.h"
#include "framework/Tracking/Events/CustomProgressionEvent.h"
#include "framework/Tracking/ITrackingDataProvider.h"

namespace Velmor::Tracking {

class TrackingSystem;

/// What stands for the three steps of a custom progression; one that is left out comes from its level position.
struct ProgressionTexts {
    std::optional<std::string> Progression1;
    std::optional<std::string> Progression2;
    std::optional<std::string> Progression3;
};

/// The one way to report analytics. Before the tracking module has run, each call is logged and sends nothing.
class Track {
public:
    /// Sends the event that the tracking table describes under `id`; what `fields` says replaces the table's.
    static void Automatic(EventId id, EventFields fields = {});

    static void GameEvent(EventId id, EventFields fields = {});
    static void CustomEvent(EventId id, EventName name, EventFields fields = {});
    static void CustomEvent(const CustomEventBuilder& builder);
    /// The level being played started, was lost or was won.
    static void ProgressionEvent(EProgressionAction action, const CustomEventBuilder* builder = nullptr);
    static void CustomProgressionEvent(const Tracking::CustomProgressionEvent& event, ProgressionTexts texts = {},
                                       std::optional<double> duration = {});
    static void DeepLinkSentEvent(EventId id, EventFeature feature, EventLocation location,
                                  EventActionDetail actionDetail = {});
    static void DeepLinkReceivedEvent(EventId id, EventFeature feature, EventLocation location,
                                      EventActionDetail actionDetail = {});

    static EventDimension ValueToDimension(const EventValue& value) { return {value.ToString()}; }
    /// The game's provider, or the stub.
    static const ITrackingDataProvider& DataProvider();

    /// For the tracking system, as it is made.
    static void Initialize(TrackingSystem& system);

private:
    static bool TryHandleAutomaticProgression(const CustomEventBuilder& builder);
};

}
