#pragma once

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/Graphics/Image.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"
#include "game/UI/Base/UIGroup.h"

namespace Ostrand::Core {
class CosmeticsSystem;
}

namespace Ostrand::Game {
class TrailUnlockSystem;
}

namespace Ostrand::UI {

/// After a won level in which the cat picked up a trail: keep it for an advert, or let it go.
class TrailClaimPanel final : public UIGroup {
public:
    static void Describe(Engine::TypeBuilder<TrailClaimPanel>& type);

    /// Whether the trail was unlocked.
    Engine::Event<bool> Event_Finish;

private:
    void OnCreate() override;
    void OnEnable() override;
    void HandleUnlock();
    void HandleRefuse();

    Engine::Ref<Engine::Image> _imgIcon;
    Engine::Ref<Engine::Button> unlockButton;
    Engine::Ref<Engine::Button> refuseButton;

    Engine::Ref<Core::CosmeticsSystem> _cosmeticsSystem;
    Engine::Ref<Game::TrailUnlockSystem> _trailUnlockSystem;
    Core::TrailRef _trail;
};

}
