#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Animation/Tween.h"
#include "framework/Audio/AudioDefinitions.h"
#include "game/Core/Actors/GameplayComponent.h"

namespace Ostrand::ChallengeLevels {

class CLBridge;
class CLBridgeStep;
class CLBridgeTile;

/// The touch area of a step, in front of its wall.
class CLBridgeStepTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLBridgeStepTrigger>& type) { type.Base<Component>(); }

    void InitOwner(CLBridgeStep& owner) { _owner = owner; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<CLBridgeStep> _owner;
};

/// One step of a bridge: walled off until the cat lays a tile on it.
class CLBridgeStep final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLBridgeStep>& type);

    void SetOwner(CLBridge& owner) { _owner = owner; }
    Engine::Ref<CLBridge> Owner() const { return _owner; }
    /// Also while a tile lies on it.
    bool IsUnlocked() const { return _isUnlocked || _currentTile; }
    Engine::Ref<CLBridgeTile> CurrentTile() const { return _currentTile; }
    Engine::Transform& TileParent() const { return *_tileParentTr; }

    /// Takes its walls away, for good.
    void Unlock();
    void SetCurrentTile(CLBridgeTile& tile);
    /// When the cat touches it, the top tile that it carries is laid here.
    void HandleTouch(Engine::Collider& other);

private:
    void OnCreate() override;

    Engine::Ref<Engine::Transform> _tileParentTr;
    Engine::Ref<Engine::Transform> _placeHolderImageTr;
    Engine::Ref<CLBridgeStepTrigger> _trigger;
    std::vector<Engine::Ref<Engine::Entity>> _unlockableWalls;

    Engine::Ref<CLBridge> _owner;
    bool _isUnlocked = false;
    Engine::Ref<CLBridgeTile> _currentTile;
};

/// The way out of a room: its steps in order.
class CLBridge final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLBridge>& type) { type.Base<Component>(); }

    const std::vector<Engine::Ref<CLBridgeStep>>& BridgeSteps() const { return _bridgeSteps; }

private:
    void OnCreate() override;

    std::vector<Engine::Ref<CLBridgeStep>> _bridgeSteps;
};

/// The touch area of a tile on the floor.
class CLBridgeTileTrigger final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLBridgeTileTrigger>& type) { type.Base<Component>(); }

    void InitOwner(CLBridgeTile& owner) { _owner = owner; }

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<CLBridgeTile> _owner;
};

enum class BridgeTileState { NotCollected, Collected, Placed };
ENGINE_ENUM(BridgeTileState, NotCollected, Collected, Placed);

/// A tile of a bridge: it lies on the floor, rides on the cat's back, and ends on a step.
class CLBridgeTile final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLBridgeTile>& type);

    static constexpr float StackSpacing = 0.4f;
    static constexpr float PickUpDelay = 0.2f;
    static constexpr float PickUpSeconds = 0.2f;
    static constexpr float PlaceSeconds = 0.1f;

    BridgeTileState State() const { return _state; }
    bool IsBeingPickedUp() const { return _isCollectingBridgeTileInProcess; }
    void SetState(BridgeTileState state);
    /// `stackPlace` is how many tiles the cat carried before this one.
    void CollectItByCat(int stackPlace);
    void SendToBridgeStep(CLBridgeStep& step, bool isInstant);
    void SetIsShadowEnabled(bool isEnabled);
    void HandleTouch(Engine::Collider& other);

private:
    void OnCreate() override;
    void EndPickUp();

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<CLBridgeTileTrigger> _trigger;
    Engine::Ref<Engine::Entity> _goShadow;
    Velmor::Audio::Sfx brickCollectedSfx;
    std::vector<Velmor::Audio::Sfx> brickCollectedPlacedSfxs;

    bool _isCollectingBridgeTileInProcess = false;
    Engine::Tween _tween_BridgeTilePick_Initial;
    Engine::Tween _tween_BridgeTilePick_Final;
    Engine::Tween _motion;
    BridgeTileState _state = BridgeTileState::NotCollected;
};

/// Where a room's tile lies at the start.
class CLBridgeTileSpawnPoint final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CLBridgeTileSpawnPoint>& type);

    CLBridgeTile& SpawnBridgeTile(Engine::Entity& parent) const;

private:
    Engine::Ref<Engine::Entity> _bridgeTilePrefab;
};

/// The stack of tiles on the cat's back; the last is the top.
class BridgeTileHolder final : public Core::GameplayComponent {
public:
    static void Describe(Engine::TypeBuilder<BridgeTileHolder>& type);

    /// The one on the cat of the level that is loaded, if any.
    static Engine::Ref<BridgeTileHolder> Current();

    const std::vector<Engine::Ref<CLBridgeTile>>& CollectedBridgeTiles() const { return _collectedBridgeTiles; }
    Engine::Transform& BridgeTilesRootTr() const { return *_bridgeTilesRootTr; }

    void SetBridgeTileCollected(CLBridgeTile& tile);
    bool HasBridgeTile() const { return !_collectedBridgeTiles.empty(); }
    /// Lays the top tile on the step.
    void SendATileToBridge(CLBridgeStep& step);

    int GetCollectedItemCount() const override { return static_cast<int>(_collectedBridgeTiles.size()); }
    /// The bottom tile goes from the stack at once, and from the world after `delay`.
    void DestroyFirstCollectedItem(float delay) override;
    Engine::Transform& GetItemRootTransform() const override { return BridgeTilesRootTr(); }

private:
    std::vector<Engine::Ref<CLBridgeTile>> _collectedBridgeTiles;
    Engine::Ref<Engine::Transform> _bridgeTilesRootTr;
};

}
