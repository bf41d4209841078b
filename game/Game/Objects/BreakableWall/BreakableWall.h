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

/// One upright stack of a wall's blocks.
class BreakableWallColumn final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BreakableWallColumn>& type);

    const std::vector<Engine::Ref<BreakableWallPart>>& Blocks() const { return _blocks; }
    void AddBlock(BreakableWallPart& block) { _blocks.emplace_back(&block); }

private:
    std::vector<Engine::Ref<BreakableWallPart>> _blocks;
};

/// A volume beside a wall: one of the wall's own blocks pushed into it breaks the wall.
class BreakableWallVisionBlockDeactivator final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BreakableWallVisionBlockDeactivator>& type);

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<BreakableWall> _owner;
};

/// A wall of loose blocks in columns. Whole, it hides the cat and keeps the small cat out; a bullet bursts it, and a
/// block pushed into one of the volumes beside it breaks it too.
class BreakableWall final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<BreakableWall>& type);

    /// Raised once, when the wall breaks.
    Engine::Event<> Event_OnWallActualBreak;

    /// Every block of every column, in order.
    const std::vector<Engine::Ref<BreakableWallPart>>& Blocks() const { return _blocks; }
    bool IsWallActuallyBroken() const { return _isWallActuallyBroken; }
    bool AreCatEntranceShieldsRemoved() const { return _areCatEntranceShieldsRemoved; }
    void SetWallIsActuallyBroken();
    /// The barriers that keep the small cat out go, once.
    void RemoveCanEntranceShields();
    /// A bullet flying along `bulletDir` at `bulletMoveSpeed` has hit `block`.
    void SetBulletHit(const Engine::RaycastHit& hit, Engine::Vec3 bulletDir, float bulletMoveSpeed,
                      BreakableWallPart& block);
    /// The average position of the columns that are there and switched on; the wall's own without any.
    Engine::Vec3 GetMiddlePoint() const;

private:
    void OnCreate() override;
    void LayOutColumns();
    void Explode(Engine::Vec3 bulletDir);

    // A wall laid out by itself, when `columnCount` is above 0: that many columns of `rowCount` blocks, centred on the
    // wall along its x and taken in turn from `blockTemplates`. Each of `spans` is stretched along x to the wall's
    // width.
    int columnCount = 0;
    int rowCount = 1;
    Engine::Vec2 blockSize{0.5f, 0.5f};
    std::vector<Engine::Ref<Engine::Entity>> blockTemplates;
    std::vector<Engine::Ref<Engine::Transform>> spans;

    std::vector<Engine::Ref<BreakableWallColumn>> _columns;
    std::vector<Engine::Ref<BreakableWallVisionBlockDeactivator>> _visionBlockDeactivators;
    std::vector<Engine::Ref<Engine::Entity>> _catEntranceShields;
    std::vector<Engine::Ref<BreakableWallPart>> _blocks;
    bool _isWallActuallyBroken = false;
    bool _areCatEntranceShieldsRemoved = false;
};

}
