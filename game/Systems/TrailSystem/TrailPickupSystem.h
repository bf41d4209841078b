#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Core {

class CosmeticsSystem;

}

namespace Ostrand::Game {

class TrailUnlockSystem;

/// Which trail, if any, lies in the current main level, and what picking it up does.
class TrailPickupSystem final : public Velmor::Core::SingletonBehaviour<TrailPickupSystem> {
public:
    static void Describe(Engine::TypeBuilder<TrailPickupSystem>& type);

    bool ShouldShowTrailPickup() const;
    bool CanPickupInCurrentLevel() const;
    Core::TrailRef TryGetAPreviewTrail() const;
    bool HasNonEventTrailForLevel() const;
    void PickATrail();
    TrailUnlockSystem& GetTrailUnlockSystem() const { return *_trailUnlockSystem; }

private:
    void OnCreate() override;

    Core::CosmeticsSystem& Cosmetics() const;

    /// Unlocks and equips a trail the moment it is picked up, with no claim panel after the level.
    bool _isInstantUnlock = false;
    Engine::Ref<Core::CosmeticsSystem> _cosmeticsSystem;
    Engine::Ref<TrailUnlockSystem> _trailUnlockSystem;
};

}
