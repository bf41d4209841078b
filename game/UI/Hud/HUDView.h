/*
 * Declares two ways to show a level number: a view that reads the progress itself and redraws on
 * events, and a plain display that shows what its caller passes in.
 */
#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::UI {

/// The level's number, and the buttons in the corner.
class HUDView final : public UIGroup {
public:
    static void Describe(Engine::TypeBuilder<HUDView>& type);

    // This switches the button's whole entity and needs _btnSettings to be bound; there is no null
    // check.
    void ToggleSettingsButton(bool isShown) { _btnSettings->GetEntity().SetActive(isShown); }
    void ToggleBackButton(bool isShown) { backButton->GetEntity().SetActive(isShown); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Refresh();

    Engine::Ref<Engine::Label> _txtLevelNumber;
    Engine::Ref<Engine::Button> _btnSettings;
    Engine::Ref<Engine::Entity> levelTextGo;
    Engine::Ref<Engine::Button> backButton;
    // The word placed before the number: "Level" with 12 gives "Level 12".
    Engine::LocalizedString localizedLevelString;
};

class LevelNumberDisplay final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LevelNumberDisplay>& type);

    void SetLevelNumber(int number) { levelNumberText->SetText(std::to_string(number)); }

private:
    Engine::Ref<Engine::Label> levelNumberText;
};

}
