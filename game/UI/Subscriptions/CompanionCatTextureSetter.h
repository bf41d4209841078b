#pragma once

#include "engine/Animation/Animator.h"
#include "game/Systems/Subscriptions/SubscriptionEvents.h"

namespace Ostrand::Subscriptions {

/// Dresses the companion cat in the look of the adopted cat, now and whenever one is adopted.
class CompanionCatTextureSetter final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<CompanionCatTextureSetter>& type);

    void ApplyCatIndex(int catIndex);
    /// -1 while it wears none.
    int WornIndex() const { return _wornIndex; }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Entity> lookParent;
    /// Drives whichever look it wears.
    Engine::Ref<Engine::Animator> animator;
    /// By the cats' places in the adoption.
    std::vector<Engine::Ref<Engine::Entity>> catTextures;
    Engine::Ref<Engine::Entity> _look;
    int _wornIndex = -1;
};

}
