#pragma once

#include "engine/Animation/TweenAnimation.h"
#include "framework/UI/AAnimation.h"

namespace Ostrand::UI {

/// Restarts a tween, later by its own delay for each step of the index, and holds it at its start until then.
class TweenAnimationComponent final : public Velmor::UI::AAnimation {
public:
    static void Describe(Engine::TypeBuilder<TweenAnimationComponent>& type);

    void StartAnimation(int offsetIndex) override;
    void StopAnimation() override { tweenAnimation->Complete(); }

private:
    Engine::Ref<Engine::TweenAnimation> tweenAnimation;
};

}
