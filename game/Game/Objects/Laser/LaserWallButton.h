#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class LaserWall;

/// The red button: it turns its laser walls off for good when the cat steps on it or a bullet hits it.
class LaserWallButton final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LaserWallButton>& type);

    Engine::Event<LaserWallButton&> Event_OnTurnOff;

    void TurnOn();
    void TurnOff();

private:
    bool _isLaserOn = false;
};

}
