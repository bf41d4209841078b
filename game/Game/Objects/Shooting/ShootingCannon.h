#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Animator;
}

namespace Ostrand::Game {

/// The cannon that the cat carries once it has taken the pickup: it fires bursts while the cat stands still.
class ShootingCannon final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShootingCannon>& type);

    /// Raised when any cannon is switched on.
    static inline Engine::GlobalEvent<> Event_OnShootingActive;

    /// Switches the cannon on, once; `tankAnimator` is the cat's animator of the cannon.
    void ActivateIt(Engine::Animator& tankAnimator);
    bool IsActivated() const { return _isActivated; }

private:
    bool _isActivated = false;
};

}
