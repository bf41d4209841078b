/*
 * Passes static analytics calls on to the tracking system that Initialize stored last. Automatic
 * first completes its fields from the event's table row, then sends either a level progression or
 * a custom event. The other calls build their event directly, and all sending ends at the system's
 * event tracker. Each send fetches the system through RequireTracking and gives up when there is
 * none.
 */
#include "framework/Tracking/Track.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"
#include "framework/Tracking/TrackingSystem.h"

namespace Velmor::Tracking {

using namespace Engine;

namespace {

Global<Ref<TrackingSystem>> activeTrackingSystem;

// Logs the missing system as an exception and still returns the null reference, so callers must
// test the result.
Ref<TrackingSystem> RequireTracking() {
    if (!*activeTrackingSystem) Log::Exception(std::make_exception_ptr(MissingEventTrackerException()));
    return *activeTrackingSystem;
}

// The table's text is used just where the caller left the field without a valid one.
template <class Kind> void FillIn(EventText<Kind>& text, const TrackingConfigField& cell) {
    if (!text.IsValid()) text = cell.Value;
}

// A table may write the action as the enum's number or as its name.
std::optional<EProgressionAction> ParseProgressionAction(const std::string& text) {
    const std::optional<int> number = Text::ParseInt(text);
    return number ? static_cast<EProgressionAction>(*number) : ParseEnum<EProgressionAction>(text);
}

}

void Track::Initialize(TrackingSystem& system) {
    *activeTrackingSystem = system;
}

const ITrackingDataProvider& Track::DataProvider() {
    // Static, so that the returned reference stays valid after the call.
    static const StubTrackingDataProvider stub;
    const Ref<TrackingSystem> system = *activeTrackingSystem;
    // A system can exist before the game has installed its provider, so both are checked.
    if (system && system->DataProvider()) return *system->DataProvider();
    return stub;
}

void Track::Automatic(EventId id, EventFields fields) {
    const Ref<TrackingSystem> system = RequireTracking();
    if (!system) return;
    // The row is needed for the event's name as well as its default fields, so an unknown id sends
    // nothing.
    const TrackingConfigData* row = system->Config().TryGetData(id);
    if (!row) return Log::Error("Failed to log automatic event with ID {}. Unknown Event ID.", id.FullId());

    FillIn(fields.Feature, row->Feature);
    FillIn(fields.Location, row->Location);
    FillIn(fields.Action, row->Action);
    FillIn(fields.ActionDetail, row->ActionDetail);
    FillIn(fields.ItemId, row->ItemId);
    // The count is a value and not a text, so the table's cell has to be parsed instead of going
    // through FillIn.
    if (!fields.ItemCount.IsValid()) fields.ItemCount = EventValue::FromString(row->ItemCount.Value);
    FillIn(fields.TransactionId, row->TransactionId);

    const CustomEventBuilder builder(id, row->EventName.Value, std::move(fields));
    // A progression that was handled must not be sent a second time as a custom event.
    if (!TryHandleAutomaticProgression(builder)) CustomEvent(builder);
}

// Returns true once the event has been handed to ProgressionEvent. Each false makes Automatic send
// it as a plain custom event instead, so an unsupported action is still reported under its own
// name.
bool Track::TryHandleAutomaticProgression(const CustomEventBuilder& builder) {
    if (builder.Name != CoreEventNames::jt_progression) return false;
    const std::optional<EProgressionAction> action = ParseProgressionAction(builder.Action.Text);
    if (!action) {
        Log::Warning("Attempted Auto-Handling progression event but Action '{}' is not supported!", builder.Action);
        return false;
    }
    // The automatic route is taken just when the provider's progression type equals Dim1 of the
    // main dimension.
    if (DataProvider().ProgressionType() != CoreEventDimensions::main().Dim1) return false;
    ProgressionEvent(*action, &builder);
    return true;
}

void Track::GameEvent(EventId id, EventFields fields) {
    CustomEvent(CustomEventBuilder::GameEvent(id, std::move(fields)));
}

void Track::CustomEvent(EventId id, EventName name, EventFields fields) {
    CustomEvent({id, std::move(name), std::move(fields)});
}

void Track::CustomEvent(const CustomEventBuilder& builder) {
    if (const auto system = RequireTracking()) system->Tracker().TrackCustomEvent(builder);
}

void Track::ProgressionEvent(EProgressionAction action, const CustomEventBuilder* builder) {
    if (const auto system = RequireTracking()) system->Tracker().TrackLevelProgression(action, builder);
}

void Track::CustomProgressionEvent(const Tracking::CustomProgressionEvent& event, ProgressionTexts texts,
                                   std::optional<double> duration) {
    // The third step is filled in here from the level info; the first two are passed on as given,
    // set or not.
    if (!texts.Progression3) texts.Progression3 = event.LevelInfo.ToString();
    if (const auto system = RequireTracking()) system->Tracker().TrackCustomProgressionEvent(event, texts, duration);
}

void Track::DeepLinkSentEvent(EventId id, EventFeature feature, EventLocation location,
                              EventActionDetail actionDetail) {
    // The braces fill the fields in the order feature, action, action detail, location, which
    // differs from the order of the parameters.
    CustomEvent(id, CoreEventNames::deep_link_event,
                {feature, CoreEventActions::send_deep_link, actionDetail, location});
}

void Track::DeepLinkReceivedEvent(EventId id, EventFeature feature, EventLocation location,
                                  EventActionDetail actionDetail) {
    CustomEvent(id, CoreEventNames::deep_link_event,
                {feature, CoreEventActions::handle_deep_link, actionDetail, location});
}

}
