#pragma once

#include "engine/Scene/Entity.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Controls/Toggle.h"
#include "engine/Ui/Text/Label.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::UI {

class SettingsPopUp final : public UIGroup {
public:
    static void Describe(Engine::TypeBuilder<SettingsPopUp>& type);

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void HandleSound(bool isOn);
    void HandleHaptic(bool isOn);
    void HandleClose();
    /// Each switch has a look for on and one for off, such as a speaker that is struck through.
    void ShowSwitchLooks() const;

    Engine::Ref<Engine::Button> _btnClose;
    Engine::Ref<Engine::Label> _version;
    Engine::Ref<Engine::Toggle> _soundToggle;
    Engine::Ref<Engine::Toggle> _hapticToggle;
    Engine::Ref<Engine::Entity> soundToggleOffButton;
    Engine::Ref<Engine::Entity> soundToggleOnButton;
    Engine::Ref<Engine::Entity> hapticToggleOffButton;
    Engine::Ref<Engine::Entity> hapticToggleOnButton;
};

}
