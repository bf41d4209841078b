#pragma once

#include "engine/Animation/Animator.h"
#include "engine/Scene/Component.h"

namespace Ostrand::Onboarding {

/// A hint placed in the level, such as an arrow or a word, that its animator shows and hides.
class InWorldUI_Item final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<InWorldUI_Item>& type);

    static inline const Engine::AnimationId AnimTrig_Show{"Show"};
    static inline const Engine::AnimationId AnimTrig_Hide{"Hide"};

    void Show();
    void Hide();

private:
    void OnFirstFrame() override;

    bool _autoShow = false;
    Engine::Ref<Engine::Animator> _animator;
};

}
