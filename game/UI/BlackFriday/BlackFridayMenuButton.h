#pragma once

#include "engine/Core/Time/TimeSpan.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::BlackFriday {

/// The sale's button on the home screen, with the time left. It shows while the sale runs and something is left to
/// buy, and stands out of its column while hidden.
class BlackFridayMenuButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BlackFridayMenuButton>& type);

private:
    void OnFirstFrame() override;
    void HandleBlackFridayActivate();
    void HandlePurchaseComplete() { HandleBlackFridayActivate(); }
    void Show();
    void Hide();
    void SetShown(bool isShown);
    /// Counts its own copy of the time down, a second of game time at a time.
    Engine::Routine CountDown();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Label> countDownTimerText;
    Engine::Ref<Engine::Button> button;
    Engine::TimeSpan _leftTime;
    Engine::RoutineHandle _countDownTimerRoutine;
};

}
