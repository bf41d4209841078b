#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class ElectricFence;

/// The blue button: it switches every fence of its room, or of the level when it stands in no room. The cat (or
/// whatever its layers let in) toggles it by walking onto it, and a bullet by hitting it.
class ElectricityFenceButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ElectricityFenceButton>& type);

    /// Raised when a bullet switches the button; a press by walking does not raise it.
    Engine::Event<> Event_OnButtonSwitch;

    bool IsElectricityOn() const { return _isElectricityOn; }
    void TurnElectricityOn();
    void TurnElectricityOff();
    /// A bullet's hit: toggles the power, then tells `Event_OnButtonSwitch`.
    void SwitchPower();

private:
    bool _isElectricityOn = false;
};

}
