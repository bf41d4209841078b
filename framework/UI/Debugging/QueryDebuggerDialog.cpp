/*
 * Lets testers browse recorded tracking events and warns them of mismatches. The activator listens
 * to the recorder, colours its image by the worst grade found and creates the dialog on demand.
 * The dialog reads the events from the same recorder, narrows them by the search text and hands a
 * selected cell to the detail view. The validity buttons work by editing that search text, so
 * typed and chosen filters go through one path.
 */
#include "framework/UI/Debugging/QueryDebuggerDialog.h"

#include "engine/Core/Text/Text.h"
#include "engine/Scene/Scene.h"
#include "framework/Systems/SystemProvider.h"
#include "framework/Tracking/Query/QueryDataStorage.h"
#include "framework/Tracking/Query/SearchQuery.h"
#include "framework/Tracking/TrackingSystem.h"

namespace Velmor::UI {

using namespace Engine;
using namespace Tracking;

ENGINE_TYPE(QueryScrollView, PooledScrollView<QueryDebuggerCellView>);
ENGINE_TYPE(QueryDebuggerDialog, Component);
ENGINE_TYPE(QueryDebuggerActivator, Component);

namespace {

// The result can be empty when the storage in use is not this recorder; the activator checks for
// that and hides itself, while the dialog uses it directly.
Ref<QueryDataStorage> Storage() {
    return Systems::SystemProvider::Get<ITrackingSystem>()->QueryStorage().As<QueryDataStorage>();
}

/// A text that is no query matches nothing.
std::vector<QueryDataEntry> Search(std::vector<QueryDataEntry> entries, const std::string& text) {
    try {
        // Building the query throws on a text it cannot parse, hence the try block around both the
        // parsing and the matching.
        const SearchQuery query(text);
        std::erase_if(entries, [&](const QueryDataEntry& entry) { return !query.Match(entry); });
        return entries;
    } catch (const std::invalid_argument&) {
        return {};
    }
}

}

void QueryDebuggerDialog::Describe(TypeBuilder<QueryDebuggerDialog>& type) {
    type.Field("searchInput", &QueryDebuggerDialog::searchInput)
        .Field("eventCountLabel", &QueryDebuggerDialog::eventCountLabel)
        .Field("details", &QueryDebuggerDialog::details)
        .Field("eventScrollView", &QueryDebuggerDialog::eventScrollView);
    type.Method("Close", &QueryDebuggerDialog::Close)
        .Method("HandleFilterSelected", &QueryDebuggerDialog::HandleFilterSelected);
}

void QueryDebuggerDialog::OnFirstFrame() {
    searchInput->OnSubmit.Subscribe(this, &QueryDebuggerDialog::UpdateFilteredEvents);
    searchInput->OnDeselect.Subscribe(this, &QueryDebuggerDialog::UpdateFilteredEvents);
    // The detail view itself is the subscriber, so a selection goes to it without passing through
    // the dialog.
    eventScrollView->OnCellSelected.Subscribe(details.Get(), &QueryDebuggerEventDetailView::SetData);
    UpdateFilteredEvents();
}

void QueryDebuggerDialog::UpdateFilteredEvents() {
    const std::vector<QueryDataEntry>& all = Storage()->QueryEvents();
    const bool isSearching = !Text::IsBlank(searchInput->GetText());
    // The view must get its data before the label is written, since the label reads the number of
    // matches back from it.
    eventScrollView->SetData(isSearching ? Search(all, searchInput->GetText()) : all);
    eventCountLabel->SetText(isSearching
                                 ? fmt::format("Query {} out of {} Events", eventScrollView->DataCount(), all.size())
                                 : fmt::format("Viewing all {} Events", all.size()));
}

void QueryDebuggerDialog::HandleFilterSelected(ETrackingValidity validity) {
    std::string text = searchInput->GetText();
    const size_t start = text.find("(validity=");
    // If no filter is present, start is npos, the second find also gives npos and the text stays
    // as it is. Otherwise "a (validity=Valid) b" loses the bracketed part and the double space
    // left behind, giving "a b".
    if (const size_t end = text.find(')', start); end != std::string::npos)
        text = Text::Replace(text.erase(start, end + 1 - start), "  ", " ");

    // Choosing the same grade twice in a row clears the filter; another grade replaces it.
    _currentFilter = _currentFilter == validity ? std::nullopt : Validity(validity);
    if (_currentFilter) text += fmt::format(" (validity={})", EnumName(validity));
    searchInput->SetText(text);
    UpdateFilteredEvents();
}

void QueryDebuggerActivator::Describe(TypeBuilder<QueryDebuggerActivator>& type) {
    type.Field("debuggerDialog", &QueryDebuggerActivator::debuggerDialog)
        .Field("notifierImage", &QueryDebuggerActivator::notifierImage);
    type.Method("CreateScreen", &QueryDebuggerActivator::CreateScreen)
        .Method("DestroyScreen", &QueryDebuggerActivator::DestroyScreen);
}

void QueryDebuggerActivator::CreateScreen() {
    // Keeps a second press from stacking another dialog on the first.
    if (Scenes::Find<QueryDebuggerDialog>()) return;
    Instantiate(*debuggerDialog.Load());
    // Opening the dialog counts as having seen the earlier mismatches, so the mark starts over.
    SetNotifier(ETrackingValidity::Valid);
}

void QueryDebuggerActivator::DestroyScreen() {
    if (const Ref<QueryDebuggerDialog> dialog = Scenes::Find<QueryDebuggerDialog>()) dialog->Close();
}

void QueryDebuggerActivator::OnFirstFrame() {
    if (!Storage()) return GetEntity().SetActive(false);
    // Taking the smaller value relies on the grades being declared from worst to best. After
    // Invalid was found, a later, milder grade leaves the mark red until the dialog is opened
    // again.
    Storage()->OnMismatchFound.Subscribe(
        this, [this](ETrackingValidity found) { SetNotifier(std::min(found, _currentValidityNotifier)); });
}

void QueryDebuggerActivator::SetNotifier(ETrackingValidity validity) {
    _currentValidityNotifier = validity;
    notifierImage->SetColor(ColorOf(validity, {1, 1, 1, 1}));
}

}
