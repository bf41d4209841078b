#pragma once

#include "engine/Content/Bindings.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::UI {

/// Counts down whole seconds, and empties a ring with them. Unless it starts by itself, it stands full until started.
/// It holds while an advert is on screen.
class ReviveTimer final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ReviveTimer>& type);

    /// What content binds to the count reaching 0: what the offer falls back on.
    Engine::Bindings OnTimerEnd;

    void StartTimer();
    void StopTimer() { _isRunning = false; }
    /// Stopped, and full again.
    void ResetTimer();
    float TimeRemaining() const { return _timeRemaining; }

private:
    void OnEnable() override;
    void OnDisable() override { StopTimer(); }
    void OnFrame() override;
    void ShowRemaining();

    float timerDurationSeconds = 10;
    /// Off where an owner starts the count as it shows it, so that a hidden count never runs down.
    bool startOnEnable = true;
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
