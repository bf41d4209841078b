/*
 * Staggers tweens that share an index order: each is rewound at once and restarted by its own
 * real-time timer.
 */
#include "game/UI/Animation/TweenAnimationComponent.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(TweenAnimationComponent, Velmor::UI::AAnimation);

void TweenAnimationComponent::Describe(TypeBuilder<TweenAnimationComponent>& type) {
    type.Field("tweenAnimation", &TweenAnimationComponent::tweenAnimation);
}

// It shows where the tween starts until its turn comes.
void TweenAnimationComponent::StartAnimation(int offsetIndex) {
    tweenAnimation->Rewind();
    // With a delay of 0.1 s, index 3 waits 0.3 s and index 0 waits 0 s.
    Tween::Timer(*this, tweenAnimation->Delay() * static_cast<float>(offsetIndex))
        .RealTime()
        .OnComplete(tweenAnimation.Get(), &TweenAnimation::Restart);
}

}
