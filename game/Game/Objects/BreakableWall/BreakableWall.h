#pragma once

#include "engine/Physics/Physics.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Game {

class BreakableWall;
class BreakableWallVisionBlock;

/// A loose block of a breakable wall.
class BreakableWallPart final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BreakableWallPart>& type);

    Engine::Ref<BreakableWallVisionBlock> VisionBlocker() const { return _visionBlocker; }
    Engine::Ref<Engine::RigidBody> Rigidbody() const { return _rigidbody; }
    Engine::Ref<BreakableWall> RelatedWall() const { return _relatedWall; }
    void SetRelatedWall(BreakableWall& wall) { _relatedWall = &wall; }

private:
    Engine::Ref<BreakableWallVisionBlock> _visionBlocker;
    Engine::Ref<Engine::RigidBody> _rigidbody;
    Engine::Ref<BreakableWall> _relatedWall;
};

/// What hides the cat behind a block from the guards, until the wall breaks.
class BreakableWallVisionBlock final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BreakableWallVisionBlock>& type);

    Engine::Ref<BreakableWallPart> Owner() const { return _owner; }

private:
    Engine::Ref<BreakableWallPart> _owner;
};

/// A wall of loose blocks in columns. Whole, it hides the cat and keeps the small cat out; a bullet bursts it, and a
/// block pushed into one of the volumes beside it breaks it too.
class BreakableWall final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BreakableWall>& type);

    /// Raised once, when the wall breaks.
    Engine::Event<> Event_OnWallActualBreak;

    bool IsWallActuallyBroken() const { return _isWallActuallyBroken; }
    void SetWallIsActuallyBroken();
    /// The barriers that keep the small cat out go, once.
    void RemoveCanEntranceShields();
    /// A bullet flying along `bulletDir` at `bulletMoveSpeed` has hit `block`.
    void SetBulletHit(const Engine::RaycastHit& hit, Engine::Vec3 bulletDir, float bulletMoveSpeed,
                      BreakableWallPart& block);

private:
    bool _isWallActuallyBroken = false;
    bool _areCatEntranceShieldsRemoved = false;
};

}
