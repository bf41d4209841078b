/*
 * Draws recorded events, as short cells in a list and as a full page of fields. Both get a whole
 * entry and pass its parts on to small views for a validity symbol or for a key with its value.
 * Grades become colours in one shared function, where the caller picks the colour for valid data.
 * The detail view builds its field rows once, on creation, and later selections only refill them.
 */
#include "framework/UI/Debugging/QueryDebuggerViews.h"

#include "framework/Tracking/CoreVocabulary.h"

namespace Velmor::UI {

using namespace Engine;
using namespace Tracking;

ENGINE_TYPE(QueryDebuggerValidityView, Component);
ENGINE_TYPE(QueryDebuggerDataFieldView, Component);
ENGINE_TYPE(QueryDebuggerCellView, ACellViewOf<QueryDataEntry>);
ENGINE_TYPE(QueryDebuggerEventDetailView, Component);

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Transparent{0, 0, 0, 0};
constexpr std::string_view TimePattern = "HH:mm:ss";

// Tints the id in a list cell by event name, apart from the colours for grades; other events stay
// white.
Color ColorOf(const EventName& name) {
    if (name == CoreEventNames::jt_progression) return {1, 0, 1, 1};
    if (name == CoreEventNames::iap_event) return Yellow;
    if (name == CoreEventNames::video_interstitial || name == CoreEventNames::video_rewarded) return Green;
    return {1, 1, 1, 1};
}

}

// The caller's colour makes this fit several uses: green for the symbol, transparent for a
// mismatch mark, white for the activator's image. Any grade other than Valid and Invalid is
// yellow.
Color ColorOf(ETrackingValidity validity, Color valid) {
    if (validity == ETrackingValidity::Valid) return valid;
    return validity == ETrackingValidity::Invalid ? Red : Yellow;
}

void QueryDebuggerValidityView::Describe(TypeBuilder<QueryDebuggerValidityView>& type) {
    type.Field("symbol", &QueryDebuggerValidityView::symbol);
}

void QueryDebuggerValidityView::SetData(Validity validity) {
    // Indexed by the numeric value of the grade, so the order must follow the enum. A grade added
    // without a symbol here makes at() throw.
    constexpr std::array Symbols{"X", "?", "O"};
    // Without a grade the symbol is blanked, and its colour no longer matters.
    symbol->SetText(validity ? Symbols.at(static_cast<size_t>(*validity)) : "");
    if (validity) symbol->SetColor(ColorOf(*validity, Green));
}

void QueryDebuggerDataFieldView::Describe(TypeBuilder<QueryDebuggerDataFieldView>& type) {
    type.Field("fieldKey", &QueryDebuggerDataFieldView::fieldKey)
        .Field("fieldValue", &QueryDebuggerDataFieldView::fieldValue)
        .Field("mismatchImages", &QueryDebuggerDataFieldView::mismatchImages);
}

void QueryDebuggerDataFieldView::Setup(std::string key) {
    fieldKey->SetText(std::move(key));
    // Setup wipes the value and its marks, so call it before SetValue, never after.
    ClearValue();
}

void QueryDebuggerDataFieldView::SetValue(std::string value, Validity validityState) {
    fieldValue->SetText(std::move(value));
    // The marks are recoloured on every call, so one left by an earlier value disappears. A
    // missing grade counts as valid and gives a transparent mark.
    for (const Ref<Image>& mark : mismatchImages)
        mark->SetColor(ColorOf(validityState.value_or(ETrackingValidity::Valid), Transparent));
}

void QueryDebuggerCellView::Describe(TypeBuilder<QueryDebuggerCellView>& type) {
    type.Field("validity", &QueryDebuggerCellView::validity)
        .Field("id", &QueryDebuggerCellView::id)
        .Field("title", &QueryDebuggerCellView::title)
        .Field("description", &QueryDebuggerCellView::description)
        .Field("time", &QueryDebuggerCellView::time)
        .Field("mismatch", &QueryDebuggerCellView::mismatch)
        .Field("showFullId", &QueryDebuggerCellView::showFullId);
}

// Cells are pooled and show one entry after another, so each call must write everything that
// depends on the entry, including the active state of the mismatch line.
void QueryDebuggerCellView::UpdateView() {
    const QueryDataEntry& entry = Data();
    std::string idText = entry.Event.FullId();
    // Keeps the digits alone: "a1-b22" becomes "122".
    if (!showFullId) std::erase_if(idText, [](char letter) { return letter < '0' || letter > '9'; });
    id->SetText(idText);
    id->SetColor(ColorOf(entry.Event.Name));
    validity->SetData(entry.Validity);
    title->SetValue(entry.Config().Title.Value);
    description->SetValue(entry.Config().Description.Value);
    time->SetValue(entry.Event.Time.ToString(TimePattern));

    // The line is switched both on and off here; otherwise a reused cell could keep the mismatch
    // of the entry it showed before.
    mismatch->GetEntity().SetActive(entry.Mismatch.Validity != ETrackingValidity::Valid);
    mismatch->Setup(entry.Mismatch.Field.Key + " Mismatch");
    mismatch->SetValue(entry.Mismatch.Field.Value, entry.Mismatch.Validity);
}

void QueryDebuggerEventDetailView::Describe(TypeBuilder<QueryDebuggerEventDetailView>& type) {
    type.Field("validity", &QueryDebuggerEventDetailView::validity)
        .Field("time", &QueryDebuggerEventDetailView::time)
        .Field("id", &QueryDebuggerEventDetailView::id)
        .Field("eventName", &QueryDebuggerEventDetailView::eventName)
        .Field("fieldContainer", &QueryDebuggerEventDetailView::fieldContainer)
        .Field("fieldCellPrefab", &QueryDebuggerEventDetailView::fieldCellPrefab)
        .Field("sceneName", &QueryDebuggerEventDetailView::sceneName)
        .Field("playerProgression", &QueryDebuggerEventDetailView::playerProgression);
}

void QueryDebuggerEventDetailView::SetData(const QueryDataEntry& entry) {
    validity->SetData(entry.Validity);
    id->SetText(entry.Event.FullId());
    eventName->SetText(entry.Config().EventName.Value);
    time->SetText(entry.Event.Time.ToString(TimePattern));
    playerProgression->SetValue(std::to_string(entry.Event.PlayerProgression));
    sceneName->SetValue(entry.Event.SceneName);

    // Values are matched to rows by position, not by key, so this iteration must give the fields
    // in the same order as the one in OnCreate. The shorter list ends the loop, which keeps both
    // indexes in range.
    const std::vector<FieldText> fields = entry.GetFieldIterator();
    for (size_t line = 0; line < std::min(fields.size(), _fields.size()); ++line)
        _fields[line]->SetValue(fields[line].Text, entry.GetFieldValidity(fields[line].Field));
}

// Sets up the state before any selection: no symbol, a prompt as the name, and "N/A" beside every
// key.
void QueryDebuggerEventDetailView::OnCreate() {
    validity->SetData(std::nullopt);
    eventName->SetText("> select an event <");
    playerProgression->Setup("main_progression");
    sceneName->Setup("scene_name");
    // Only the keys are used here; the values come with the first selected event.
    for (const FieldText& field : TrackingConfigData::Default().GetFieldIterator({})) {
        _fields.emplace_back(Instantiate(*fieldCellPrefab, fieldContainer));
        _fields.back()->Setup(field.Field.Key);
    }
}

}
