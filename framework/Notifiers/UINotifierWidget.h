#pragma once

#include "engine/Ui/Text/Label.h"
#include "framework/Notifiers/NotifierController.h"

namespace Velmor::Notifiers {

/// Shows a badge while its category, or one entry of it, has something new.
class UINotifierWidget final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UINotifierWidget>& type);

    /// When a signal has shown or hidden the badge.
    Engine::Event<bool> OnNotifierVisibilityChanged;

    bool IsValidCategory() const { return category.IsValid(); }
    bool ListenToAll() const { return data.empty(); }
    /// Replaces what is given. The badge follows at the next signal, or when the widget is next enabled.
    void Setup(std::optional<NotifierCategory> newCategory, std::optional<std::string> newData = {});
    /// Removes the entry that it follows.
    void ClearNotifier() { NotifierController::RemoveNotifier(category, data); }

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    void HandleNotifierAdded(const NotifierAddedSignal& signal);
    void HandleNotifierRemoved(const NotifierRemovedSignal& signal);
    bool IsMatchingEvent(const NotifierEvent& event) const;
    void UpdateState();
    void SetVisualsActive(bool state, bool notify);
    void UpdateCounterVisuals(int count) const;

    Engine::Ref<Engine::Entity> notifierVisuals;
    NotifierCategory category;
    std::string data; ///< The one entry to follow; empty for the whole category.
    Engine::Ref<Engine::Label> counterLabel;
};

}
