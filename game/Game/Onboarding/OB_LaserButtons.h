#pragma once

#include "game/Game/Onboarding/OnboaringStepActivator.h"

namespace Ostrand::Game {

class LaserWallButton;

}

namespace Ostrand::Onboarding {

/// Starts a step of the lesson when any of its red buttons turns its walls off.
class OB_LaserButtons final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OB_LaserButtons>& type);

private:
    void OnCreate() override;
    void OnTurnOff(Game::LaserWallButton& button);

    Engine::Ref<OnboaringStepActivator> _obStep;
    std::vector<Engine::Ref<Game::LaserWallButton>> _buttons;
};

}
