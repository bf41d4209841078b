#pragma once

#include "engine/Physics/Collider.h"

namespace Ostrand::Game {

class LaserWallEffects;

/// A barrier of laser beams that blocks the way while it is on. It harms nothing; it only stands in the way.
class LaserWall final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<LaserWall>& type);

    bool IsActive() const { return _isActive; }
    /// Switches the blocking collider, and shows the beams standing or shrinking away.
    void SetIsActive(bool isActive);

private:
    void OnCreate() override { SetIsActive(true); }

    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<LaserWallEffects> _effects;
    bool _isActive = false;
};

}
