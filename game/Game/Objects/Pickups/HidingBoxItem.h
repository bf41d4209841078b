#pragma once

#include "engine/Animation/Animator.h"
#include "framework/Audio/AudioDefinitions.h"

namespace Ostrand::Game {

/// A cardboard box on the floor: the cat that takes it can hide in it from then on.
class HidingBoxItem final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HidingBoxItem>& type);

private:
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::Entity> _invisFXObj;
    Engine::Ref<Engine::Entity> _cloudFXObj;
    Velmor::Audio::Sfx sfx;
};

}
