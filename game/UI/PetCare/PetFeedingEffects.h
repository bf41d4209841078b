#pragma once

#include "engine/Animation/Animator.h"

namespace Ostrand::PetCare {

/// A face that flies up from the kitten while it eats, and goes by itself; its flight is its own animation.
class PetFlyingEmoji final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetFlyingEmoji>& type);

private:
    void OnFirstFrame() override;

    float _destroyDelay = 1.5f;
};

/// The big heart that comes and goes after a meal that left the kitten very happy.
class PetHeart final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<PetHeart>& type);

    static constexpr Engine::AnimationId ComeAndGoTrigger{"ComeAndGo"};

    void ComeAndGo();

private:
    Engine::Ref<Engine::Animator> _animator;
};

}
