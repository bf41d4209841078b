#pragma once

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/UiRect.h"

namespace Ostrand::Onboarding {

/// Keeps a word of the level off the cat and clear of the HUD. While the cat stands where the word would cover it on
/// the screen, the word rises above it, or sinks below it when that is nearer, and it settles back once the cat has
/// gone by. A word that would run under the bars at the top, the column of buttons or the banner moves inside what
/// they leave, and fades while it cannot, as when what it stands over has gone under them.
class HintClearOfCat final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<HintClearOfCat>& type);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Engine::Ref<Engine::UiRect> bubble;
    /// What fades the word; none for a word that only moves.
    Engine::Ref<Engine::CanvasGroup> fade;
    float maxRise = 500;
    float maxSink = 250;
    float settleSpeed = 20; ///< The share of the way that it moves in a second, roughly.

    Engine::Vec2 _rest{0};
    Engine::Vec2 _shift{0}; ///< In the bubble's own units, from where it rests.
};

}
