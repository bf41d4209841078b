#pragma once

#include "game/UI/Base/UIGroup.h"

namespace Ostrand::UI {

/// After a won level in which the cat picked up a trail: keep it for an advert, or let it go.
class TrailClaimPanel final : public UIGroup {
public:
    static void Describe(Engine::TypeBuilder<TrailClaimPanel>& type);

    /// Whether the trail was unlocked.
    Engine::Event<bool> Event_Finish;

private:
    // Filled in with the screen.
};

}
