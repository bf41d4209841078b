/*
 * Declares a countdown that is started with a duration, advances each frame and reports its start
 * and its natural end through events.
 */
#pragma once

#include "engine/Core/Time/TimeSpan.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::UI {

/// A countdown on an offer's button: "2d:5h", "1h:4m", "1m:15s".
class UITimer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UITimer>& type);

    Engine::Event<> OnTimerStarted;
    Engine::Event<> OnTimerEnded;

    bool IsRunning() const { return _isRunning; }
    // In seconds; 0 before the first start and after the countdown has stopped or run out.
    float GetRemainingTime() const { return _currentTime; }
    /// Ignored while it runs.
    void StartTimer(Engine::TimeSpan duration);
    /// Without `OnTimerEnded`.
    void StopTimer();
    void SetVisibility(bool isVisible);
    static std::string DisplayTime(float seconds);

private:
    void OnFrame() override;
    // Disabling ends the countdown for good: enabling the component again needs a new
    // `StartTimer`.
    void OnDisable() override { StopTimer(); }
    void Show() { timerText->SetText(DisplayTime(_currentTime)); }

    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float _currentTime = 0;
    bool _isRunning = false;
};

}
