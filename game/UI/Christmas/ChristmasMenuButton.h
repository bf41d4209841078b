#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"
#include "game/Systems/ChristmasSystem/ChristmasController.h"

namespace Ostrand::UI {

/// The home screen's way to the Christmas event, with the time to its start during early access, and to its end.
class ChristmasMenuButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ChristmasMenuButton>& type);

private:
    void OnCreate() override;
    void Init(Christmas::ChristmasController& controller);
    void Show();
    void Hide();
    void StartCountDown();
    void OnButtonClicked();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Label> countDownTimerText;
    Engine::Ref<Engine::Button> button;
    Engine::RoutineHandle _countDownTimerRoutine;
    bool _isEarlyAccessCountDown = false;
};

}
