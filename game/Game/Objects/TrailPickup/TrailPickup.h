#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Game {

/// The trail that lies in a level. It stands only in the level of a trail the player may still meet; the cat's touch
/// makes that trail the one it wears until the level ends.
class TrailPickup final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<TrailPickup>& type);

    bool WasPickedUp() const { return _wasPickedUp; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::Animator> animator;
    /// What the player sees before the pickup.
    Engine::Ref<Engine::Entity> model;
    bool _wasPickedUp = false;
};

}
