/*
 * Holds the badge entries in one global object, filled by Initialize and written back by Save.
 * Adding and removing first change the entries, then mark them dirty, then dispatch a signal, so a
 * listener that asks the controller already sees the new state. Both clearing methods end in
 * RemoveNotifier, which gives each removed entry its own signal.
 */
#include "framework/Notifiers/NotifierController.h"

#include "engine/App/Application.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Notifiers/NotifierPersistentData.h"

namespace Velmor::Notifiers {

using namespace Engine;
using Core::SignalBus;

namespace {

struct Badges : Object {
    NotifierPersistentData::Collections collections;
    bool isDirty = false;
};

Global<Badges> badges;

/// A copy, since listeners may change them.
std::vector<std::string> EntriesOf(const NotifierCategory& category) {
    const std::vector<std::string>* entries = category.IsValid() ? badges->collections.Find(category.name) : nullptr;
    return entries ? *entries : std::vector<std::string>();
}

}

void NotifierController::Initialize(bool autoSave) {
    // This replaces what is in memory and sends no signal, so it has to run before the first entry
    // is added.
    badges->collections = NotifierPersistentData::Load();
    if (!autoSave) return;
    Application::OnFocus.Subscribe(&*badges, Save);
    Application::OnQuit.Subscribe(&*badges, Save);
}

void NotifierController::Save() {
    // Reading the flag also clears it, so a second call with no change in between writes nothing.
    if (std::exchange(badges->isDirty, false)) NotifierPersistentData::Save(badges->collections);
}

bool NotifierController::AddNotifier(const NotifierCategory& category, const std::string& data) {
    if (!category.IsValid() || data.empty() || HasNotifier(category, data)) return false;
    badges->collections[category.name].push_back(data);
    badges->isDirty = true;
    SignalBus<NotifierAddedSignal>::Dispatch({.Event = {category, data, GetNotifierCount(category)}});
    return true;
}

bool NotifierController::RemoveNotifier(const NotifierCategory& category, const std::string& data) {
    if (!HasNotifier(category, data)) return false;
    // HasNotifier has shown that the category exists, so the index creates none here. A category
    // that loses its last entry stays in the map and is saved as a bare name.
    std::erase(badges->collections[category.name], data);
    badges->isDirty = true;
    SignalBus<NotifierRemovedSignal>::Dispatch({.Event = {category, data, GetNotifierCount(category)}});
    return true;
}

void NotifierController::ClearNotifiers(const NotifierCategory& category) {
    const std::vector<std::string> entries = EntriesOf(category);
    // Clearing the entries a and b signals b with a total of 1, then a with 0. An entry that a
    // listener removed in the meantime is passed over without a second signal.
    for (const std::string& entry : entries | std::views::reverse) RemoveNotifier(category, entry);
}

void NotifierController::ClearAllNotifiers() {
    // The loop runs over a copy of the map, because a listener may add a category while entries
    // are being removed.
    for (const auto& [name, entries] : NotifierPersistentData::Collections(badges->collections)) ClearNotifiers(name);
}

bool NotifierController::HasNotifier(const NotifierCategory& category, const std::string& data) {
    return std::ranges::count(EntriesOf(category), data) != 0;
}

int NotifierController::GetNotifierCount(const NotifierCategory& category) {
    return static_cast<int>(EntriesOf(category).size());
}

}
