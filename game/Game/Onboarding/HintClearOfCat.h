#pragma once

#include "engine/Ui/UiRect.h"

namespace Ostrand::Onboarding {

/// Keeps a word of the level off the cat. While the cat stands where the word would cover it on the screen, the word
/// rises above it, or sinks below it when that is nearer, and it settles back once the cat has gone by.
class HintClearOfCat final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HintClearOfCat>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Engine::Ref<Engine::UiRect> bubble;
    float maxRise = 500;
    float maxSink = 250;
    float settleSpeed = 20; ///< The share of the way that it moves in a second, roughly.

    float _restY = 0;
    float _shift = 0; ///< In the bubble's own units, up from where it rests.
};

}
