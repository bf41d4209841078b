/*
 * Runs an editor for remote config overrides with two states: a list of rows, one for each bus,
 * and a JSON text for a single bus. A row's tap passes its bus through the callback to OnEdit,
 * which swaps the list for the editor and keeps the bus in _currentBus. Apply and reset then work
 * on that bus, while reset all goes through the whole collection. The way back to the list is
 * ShowFields, which also brings the row colours up to date.
 */
#include "game/UI/RemoteConfig/RemoteOverrideView.h"

#include "framework/UI/UIUtility.h"
#include "game/Core/Boot/BuildPersistentInfo.h"

namespace Ostrand::UI {

using namespace Engine;
using Core::ARemoteConfigBus;

ENGINE_TYPE(RemoteOverrideField, Component);
ENGINE_TYPE(RemoteOverrideView, Component);

namespace {

constexpr Color OverriddenColor{1, 0.92156863f, 0.015686275f, 1};
constexpr Color RemoteColor{0, 1, 0, 1};

}

void RemoteOverrideField::Describe(TypeBuilder<RemoteOverrideField>& type) {
    type.Field("editButton", &RemoteOverrideField::editButton)
        .Field("nameField", &RemoteOverrideField::nameField)
        .Field("background", &RemoteOverrideField::background);
}

void RemoteOverrideField::OnCreate() {
    editButton->OnClick.Subscribe(this, &RemoteOverrideField::Edit);
}

// Has to be called before a tap can do anything: Edit ignores the row until both the bus and the
// callback are set.
void RemoteOverrideField::SetRemoteConfigBus(ARemoteConfigBus& bus, std::function<void(ARemoteConfigBus&)> onEdit) {
    _remoteConfigBus = &bus;
    _onEdit = std::move(onEdit);
    nameField->SetText(bus.Name());
}

void RemoteOverrideField::Show() {
    GetEntity().SetActive(true);
    // The colour is worked out only here, so a row must be shown again after its override changes.
    // A row without a bus counts as not overridden.
    background->SetColor(_remoteConfigBus && _remoteConfigBus->IsOverridden() ? OverriddenColor : RemoteColor);
}

void RemoteOverrideField::Edit() {
    if (_onEdit && _remoteConfigBus) _onEdit(*_remoteConfigBus);
}

void RemoteOverrideView::Describe(TypeBuilder<RemoteOverrideView>& type) {
    type.Field("canvasGroup", &RemoteOverrideView::canvasGroup)
        .Field("remoteOverrideBusCollection", &RemoteOverrideView::remoteOverrideBusCollection)
        .Field("rowTemplate", &RemoteOverrideView::rowTemplate)
        .Field("content", &RemoteOverrideView::content)
        .Field("inputField", &RemoteOverrideView::inputField)
        .Field("applyButton", &RemoteOverrideView::applyButton)
        .Field("resetButton", &RemoteOverrideView::resetButton)
        .Field("resetAllButton", &RemoteOverrideView::resetAllButton)
        .Field("continueButton", &RemoteOverrideView::continueButton);
}

void RemoteOverrideView::OnCreate() {
    resetButton->OnClick.Subscribe(this, &RemoteOverrideView::OnReset);
    applyButton->OnClick.Subscribe(this, &RemoteOverrideView::OnApply);
    resetAllButton->OnClick.Subscribe(this, &RemoteOverrideView::OnResetAll);
    continueButton->OnClick.Subscribe(this, &RemoteOverrideView::OnContinue);
    for (const Ref<ARemoteConfigBus>& bus : remoteOverrideBusCollection->RemoteConfigBuses()) {
        RemoteOverrideField& row = Instantiate(*rowTemplate, content);
        row.GetEntity().SetName(bus->Name());
        row.SetRemoteConfigBus(*bus, [this](ARemoteConfigBus& edited) { OnEdit(edited); });
        _remoteOverrideFields.emplace_back(row);
    }
    // The rows are built and the buttons wired before this check, so a build that is not a
    // development one has them too, behind a hidden canvas group.
    if (!Core::BuildPersistentInfo::IsDevelopmentBuild()) return Hide();
    Show();
    ShowFields();
}

void RemoteOverrideView::Show() {
    Velmor::UI::UIUtility::SetActive(canvasGroup, true);
}

void RemoteOverrideView::Hide() {
    Velmor::UI::UIUtility::SetActive(canvasGroup, false);
}

void RemoteOverrideView::ShowFields() {
    inputField->GetEntity().SetActive(false);
    applyButton->GetEntity().SetActive(false);
    resetButton->GetEntity().SetActive(false);
    resetAllButton->GetEntity().SetActive(true);
    for (const Ref<RemoteOverrideField>& row : _remoteOverrideFields) row->Show();
}

void RemoteOverrideView::HideFields() {
    inputField->GetEntity().SetActive(true);
    applyButton->GetEntity().SetActive(true);
    resetButton->GetEntity().SetActive(true);
    resetAllButton->GetEntity().SetActive(false);
    for (const Ref<RemoteOverrideField>& row : _remoteOverrideFields) row->Hide();
}

void RemoteOverrideView::OnEdit(ARemoteConfigBus& bus) {
    HideFields();
    _currentBus = &bus;
    // Set without notifying, so that filling in the text does not pass for the tester's typing.
    inputField->SetTextWithoutNotify(bus.GetConfigDataJson());
}

// A text that is no record stays in the editor, to be mended.
void RemoteOverrideView::OnApply() {
    if (_currentBus && _currentBus->TryOverrideConfigData(inputField->GetText())) ShowFields();
}

void RemoteOverrideView::OnReset() {
    if (!_currentBus) return;
    _currentBus->ResetOverride();
    // The editor stays open and now holds what the bus gives without the override.
    inputField->SetTextWithoutNotify(_currentBus->GetConfigDataJson());
}

void RemoteOverrideView::OnResetAll() {
    for (const Ref<ARemoteConfigBus>& bus : remoteOverrideBusCollection->RemoteConfigBuses()) bus->ResetOverride();
    // Needed even with the list already on screen: it repaints the rows whose overrides have just
    // been reset.
    ShowFields();
}

}
