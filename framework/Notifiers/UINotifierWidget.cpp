/*
 * Drives a badge and an optional counter from the notifier entries. UpdateState reads the
 * controller directly and stays silent, while the signal handlers take the total from the event
 * and also raise OnNotifierVisibilityChanged. An empty data text makes the widget follow the whole
 * category, and only then is the counter used.
 */
#include "framework/Notifiers/UINotifierWidget.h"

#include "framework/Core/Signals/Core/SignalBus.h"

namespace Velmor::Notifiers {

using namespace Engine;
using Core::SignalBus;
using Core::SignalReceiver;

ENGINE_TYPE(UINotifierWidget, Component);

void UINotifierWidget::Describe(TypeBuilder<UINotifierWidget>& type) {
    type.Field("notifierVisuals", &UINotifierWidget::notifierVisuals)
        .Field("category", &UINotifierWidget::category)
        .Field("data", &UINotifierWidget::data)
        .Field("counterLabel", &UINotifierWidget::counterLabel)
        .Method("ClearNotifier", &UINotifierWidget::ClearNotifier)
        .Attribute(SignalReceiver(&UINotifierWidget::HandleNotifierAdded))
        .Attribute(SignalReceiver(&UINotifierWidget::HandleNotifierRemoved));
}

// An argument left out keeps the current value. An empty newData is not the same as none: it
// switches the widget to the whole category.
void UINotifierWidget::Setup(std::optional<NotifierCategory> newCategory, std::optional<std::string> newData) {
    category = newCategory.value_or(category);
    data = newData.value_or(data);
}

void UINotifierWidget::OnEnable() {
    SignalBus<NotifierAddedSignal>::Subscribe(this);
    UpdateState();
}

void UINotifierWidget::OnFirstFrame() {
    // The state is read again because Initialize loads entries without a signal and Setup does not
    // refresh the badge; either may have happened since OnEnable.
    UpdateState();
    if (!IsValidCategory()) Log::Warning("UINotifierWidget on {} does not have a valid category.", Name());
}

void UINotifierWidget::OnDisable() {
    SignalBus<NotifierAddedSignal>::Unsubscribe(this);
}

void UINotifierWidget::HandleNotifierAdded(const NotifierAddedSignal& signal) {
    if (!IsMatchingEvent(signal.Event)) return;
    UpdateCounterVisuals(signal.Event.TotalNotifiers);
    SetVisualsActive(true, true);
}

void UINotifierWidget::HandleNotifierRemoved(const NotifierRemovedSignal& signal) {
    if (!IsMatchingEvent(signal.Event)) return;
    UpdateCounterVisuals(signal.Event.TotalNotifiers);
    // For a whole category, a remaining total of 2 changes only the number, and 0 hides the badge.
    // For a single entry, a matching event means that this entry is gone, whatever else the
    // category holds.
    if (!ListenToAll() || signal.Event.TotalNotifiers == 0) SetVisualsActive(false, true);
}

bool UINotifierWidget::IsMatchingEvent(const NotifierEvent& event) const {
    return event.Category == category && (ListenToAll() || event.Data == data);
}

void UINotifierWidget::UpdateState() {
    const int count = NotifierController::GetNotifierCount(category);
    // The count covers the whole category, so it cannot tell whether the one followed entry is
    // there.
    SetVisualsActive(ListenToAll() ? count > 0 : NotifierController::HasNotifier(category, data), false);
    UpdateCounterVisuals(count);
}

void UINotifierWidget::SetVisualsActive(bool state, bool notify) {
    notifierVisuals->SetActive(state);
    // This is raised even if the state stays the same, for example when a second entry arrives
    // while the badge is already shown.
    if (notify) OnNotifierVisibilityChanged(state);
    if (counterLabel) counterLabel->SetEnabled(state && ListenToAll());
}

void UINotifierWidget::UpdateCounterVisuals(int count) const {
    if (counterLabel && ListenToAll()) counterLabel->SetText(std::to_string(count));
}

}
