#include "game/UI/Animation/TweenAnimationComponent.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(TweenAnimationComponent, Velmor::UI::AAnimation);

void TweenAnimationComponent::Describe(TypeBuilder<TweenAnimationComponent>& type) {
    type.Field("tweenAnimation", &TweenAnimationComponent::tweenAnimation);
}

void TweenAnimationComponent::StartAnimation(int offsetIndex) {
    Tween::Timer(*this, tweenAnimation->Delay() * static_cast<float>(offsetIndex))
        .RealTime()
        .OnComplete(tweenAnimation.Get(), &TweenAnimation::Restart);
}

}
