#pragma once

#include "engine/Scene/Component.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"

namespace Ostrand::Core {

class CosmeticsSystem;

}

namespace Ostrand::Game {

/// Keeps or drops the trail that the cat picked up in a level.
class TrailUnlockSystem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrailUnlockSystem>& type);

    Engine::Event<> OnUnlockByAdSuccess;

    /// Only while the trail is previewed: unlocks and equips it.
    void UnlockTrailInstant(Core::TrailRef trail);
    /// After a rewarded advert.
    void UnlockTrailWithRewarded(Core::TrailRef trail);
    void Discard();

private:
    void OnCreate() override;

    Engine::Ref<Core::CosmeticsSystem> _cosmeticsSystem;
    Core::TrailRef _currentTrailToUnlock;
};

}
