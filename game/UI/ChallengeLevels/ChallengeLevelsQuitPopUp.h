#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::ChallengeLevels {

/// Asks whether to give up the level, behind the HUD's back button.
class ChallengeLevelsQuitPopUp final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChallengeLevelsQuitPopUp>& type);

    void EnablePopUp(int roomNumber);
    void DisablePopUp() { GetEntity().SetActive(false); }
    int CurrentRoomNumber() const { return _currentRoomNumber; }

private:
    void OnCreate() override;
    void GiveUp();

    Engine::Ref<Engine::Button> giveUpButton;
    Engine::Ref<Engine::Button> backgroundCloseButton;
    Engine::Ref<Engine::Button> resumeButton;
    Engine::Ref<Engine::Label> roomText;
    Engine::LocalizedString roomTextKey; ///< With the variable "room".
    int _currentRoomNumber = 0;
};

}
