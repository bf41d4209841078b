#pragma once

#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::UI {

/// Counts down whole seconds, and empties a ring with them.
class ReviveTimer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ReviveTimer>& type);

    /// When the count has reached 0.
    std::function<void()> OnTimerEnd;

    void StartTimer();
    void StopTimer() { _isRunning = false; }
    float TimeRemaining() const { return _timeRemaining; }

private:
    void OnEnable() override { StartTimer(); }
    void OnDisable() override { StopTimer(); }
    void OnFrame() override;
    void ShowRemaining();

    float timerDurationSeconds = 10;
    Engine::Ref<Engine::Image> timerFillImage;
    Engine::Ref<Engine::Label> timerText;

    float _timeRemaining = 0;
    bool _isRunning = false;
};

/// Turns its entity half a turn a second, clockwise, also while the game stands still.
class Spinner final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Spinner>&) {}

private:
    void OnFrame() override;
};

}
