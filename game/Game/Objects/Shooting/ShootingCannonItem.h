#pragma once

#include "engine/Animation/Animator.h"
#include "framework/Audio/AudioDefinitions.h"

namespace Ostrand::Game {

/// The cannon lying in the level: the cat that walks over it carries it from then on.
class ShootingCannonItem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<ShootingCannonItem>& type);

    static constexpr std::string_view AnimTrig_Take = "Take";

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::Animator> _animator;
    std::vector<Velmor::Audio::Sfx> sfxDefinitions;
};

}
