#pragma once

#include "game/Game/Onboarding/OnboaringStepActivator.h"

namespace Ostrand::Game {

class BreakableWall;

}

namespace Ostrand::Onboarding {

/// Starts its step of the lesson when its wall breaks.
class OB_WallBreak final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OB_WallBreak>& type);

private:
    void OnCreate() override;
    void OnWallBroken();

    Engine::Ref<OnboaringStepActivator> _obStep;
    Engine::Ref<Game::BreakableWall> _wall;
};

}
