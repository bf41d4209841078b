#pragma once

#include "engine/Content/Bindings.h"
#include "engine/Scene/Component.h"

namespace Ostrand::UI {

/// A label that swells and shrinks as it flies, and is then destroyed. It is hidden until it starts.
class FlyingBonusUI final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FlyingBonusUI>& type);

    void StartIt(Engine::Vec2 startAnchoredPos, Engine::Vec2 endAnchoredPos, float moveDuration);

private:
    void OnCreate() override { GetEntity().SetActive(false); }

    Engine::Bindings OnFlyStart;
    Engine::Bindings OnFlyEnd;
};

/// The sparkles behind a flying bonus, and the glow at its end. Both are templates that animate themselves, and are
/// left under this entity's parent.
class FlyingBonusUIEffects final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FlyingBonusUIEffects>& type);

    void PlaySparkles();
    void ClearEffects();
    void PlayIndependentEffect() { Leave(*glowTemplate); }

private:
    void OnDestroy() override { ClearEffects(); }
    Engine::Entity& Leave(const Engine::Entity& original) const;
    Engine::Routine Sparkle();

    Engine::Ref<Engine::Entity> _effectsParent;
    Engine::Ref<Engine::Entity> glowTemplate;
    Engine::Ref<Engine::Entity> sparkleTemplate;
    float _duration = 1;
    float _waitBeforeNextParticle = 0.04f;
    std::vector<Engine::Ref<Engine::Entity>> _sparkleParticles;
    Engine::RoutineHandle _sparkling;
};

}
