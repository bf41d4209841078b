/*
 * Declares a menu button that is given its remaining time from outside and counts it down between
 * Show and Hide.
 */
#pragma once

#include "engine/Core/Time/TimeSpan.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::UI {

/// A seasonal event's button, which counts down while it is shown.
class HalloweenMenuButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HalloweenMenuButton>& type);

    // Starts nothing by itself. A countdown already running takes its next second off the new
    // value before showing it.
    void SetLeftTime(Engine::TimeSpan leftTime) { _leftTime = leftTime; }
    void Show();
    void Hide();
    Engine::Button& GetButton() const { return *button; }
    Engine::UiRect& GetButtonOnboardingRectTransform() const { return *buttonOnboardingRectTransform; }

private:
    Engine::Routine CountDown();

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Label> countDownTimerText;
    Engine::Ref<Engine::Entity> finishedTextParent;
    Engine::Ref<Engine::Entity> timerParent;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::UiRect> buttonOnboardingRectTransform;
    // Shared by SetLeftTime and CountDown; the default value counts as finished.
    Engine::TimeSpan _leftTime;
};

}
