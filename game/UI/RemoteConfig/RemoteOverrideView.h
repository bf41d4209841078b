#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Controls/TextInput.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"
#include "game/Core/Remote/ARemoteConfigBus.h"

namespace Ostrand::UI {

/// One bus on the override screen: its name, yellow while it is overridden and green while not.
class RemoteOverrideField final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RemoteOverrideField>& type);

    void SetRemoteConfigBus(Core::ARemoteConfigBus& bus, std::function<void(Core::ARemoteConfigBus&)> onEdit);
    void Show();
    void Hide() { GetEntity().SetActive(false); }

private:
    void OnCreate() override;
    void Edit();

    Engine::Ref<Engine::Button> editButton;
    Engine::Ref<Engine::Label> nameField;
    Engine::Ref<Engine::Image> background;
    Engine::Ref<Core::ARemoteConfigBus> _remoteConfigBus;
    std::function<void(Core::ARemoteConfigBus&)> _onEdit;
};

/// A development build's screen for putting a record of one's own in place of a feature's remote one. It lists the
/// buses, edits one as JSON, and goes away on continue. Any other build hides it at once.
class RemoteOverrideView final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RemoteOverrideView>& type);

    void Show();
    void Hide();

private:
    void OnCreate() override;
    void ShowFields();
    void HideFields();
    void OnEdit(Core::ARemoteConfigBus& bus);
    void OnApply();
    void OnReset();
    void OnResetAll();
    void OnContinue() { Hide(); }

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Core::RemoteOverrideBusCollection> remoteOverrideBusCollection;
    Engine::Ref<RemoteOverrideField> rowTemplate;
    Engine::Ref<Engine::Entity> content; ///< Where the rows go.
    Engine::Ref<Engine::TextInput> inputField;
    Engine::Ref<Engine::Button> applyButton;
    Engine::Ref<Engine::Button> resetButton;
    Engine::Ref<Engine::Button> resetAllButton;
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Core::ARemoteConfigBus> _currentBus;
    std::vector<Engine::Ref<RemoteOverrideField>> _remoteOverrideFields;
};

}
