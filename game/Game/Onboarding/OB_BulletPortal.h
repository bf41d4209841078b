#pragma once

#include "game/Game/Onboarding/OnboaringStepActivator.h"

namespace Ostrand::Game {

class BulletPortalEnter;

}

namespace Ostrand::Onboarding {

/// Starts its step when a bullet goes through the portal.
class OB_BulletPortal final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<OB_BulletPortal>& type);

private:
    void OnCreate() override;
    void OnBulletEntered(Game::BulletPortalEnter& portal);

    Engine::Ref<OnboaringStepActivator> _obStep;
    Engine::Ref<Game::BulletPortalEnter> _portal;
};

}
