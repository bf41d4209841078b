#pragma once

#include "game/Game/Onboarding/OnboaringStepActivator.h"

namespace Ostrand::Game {

class ElectricityFenceButton;

}

namespace Ostrand::Onboarding {

/// Starts a step of the lesson when a bullet switches a blue button.
class OB_ElectricityButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OB_ElectricityButton>& type);

private:
    void OnCreate() override;
    void OnButtonSwitch();

    Engine::Ref<OnboaringStepActivator> _obStep;
    Engine::Ref<Game::ElectricityFenceButton> _button;
};

}
