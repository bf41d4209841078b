#pragma once

#include "engine/Animation/Animator.h"
#include "game/Systems/Subscriptions/SubscriptionEvents.h"

namespace Ostrand::Subscriptions {

/// One cat of the adoption: shows whether it is the chosen one, and is chosen by a tap. The first is chosen at first.
class SelectableCat final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SelectableCat>& type);

    void OnTap();

private:
    void OnCreate() override;
    void OnCatSelected(CatSelectionData data);

    int catIndex = 0;
    Engine::Ref<Engine::Entity> selectionIndicator;
    Engine::Ref<Engine::Animator> animator;
};

}
