#pragma once

#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class BulletPortalExit;
class CannonBullet;

/// A ring that takes in a bullet and sends it out of its exit.
class BulletPortalEnter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BulletPortalEnter>& type);

    /// Raised once the bullet has left the exit.
    Engine::Event<BulletPortalEnter&> Event_OnBulletEnter;

    void SetBulletIsEntered(CannonBullet& bullet);

private:
    Engine::Ref<BulletPortalExit> destPortal;
};

/// Where bullets come out: just in front of it, flying along its forward axis.
class BulletPortalExit final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BulletPortalExit>& type);

    void MoveBulletToThis(CannonBullet& bullet) const;
};

}
