#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Text/Label.h"

namespace Ostrand::Christmas {

/// Counts every ornament twice for ten minutes after an advert, across launches, from the saved start time.
class OrnamentBooster final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OrnamentBooster>& type);

    static constexpr int BoosterMultiplier = 2;

    bool IsBoosterActive() const { return _isBoosterActive; }
    int GetBoosterMultiplier() const { return _isBoosterActive ? BoosterMultiplier : 1; }

    /// Picks up a booster that still runs, or forgets one that is over or whose saved time cannot be read.
    void CheckBooster();
    void StartBooster();

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandleButtonPressed();
    Engine::Routine CountDown(float seconds);

    Engine::Ref<Engine::Label> timerText;
    Engine::Ref<Engine::Entity> rvButtonObj;
    Engine::Ref<Engine::Button> rvButton;
    float _boosterTimerDuration = 600;
    bool _isBoosterActive = false;
    Engine::RoutineHandle _countDown;
};

}
