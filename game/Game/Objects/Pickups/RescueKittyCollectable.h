#pragma once

#include "engine/Animation/Animator.h"
#include "framework/Audio/AudioDefinitions.h"

namespace Ostrand::Game {

/// A kitten in a cage, in the levels that the remote list names; elsewhere it takes itself away once its level loads.
class RescueKittyCollectable final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<RescueKittyCollectable>& type);

    static constexpr std::string_view PlayerTag = "Cat";

    void Initialize(int levelIndex);
    bool IsRescued() const { return isRescued; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Velmor::Audio::Sfx collectSound;
    Engine::Ref<Engine::Animator> kittyAnimator;
    std::vector<Engine::Ref<Engine::Entity>> objectsToDestroy;
    bool isRescued = false;
};

}
