/*
 * Flies a bonus label between two anchored points and adds cloned effects to the flight. StartIt
 * wakes the hidden entity and runs a scale tween and a position tween side by side; when the
 * position tween completes, OnFlyEnd fires and the entity is destroyed. Sparkles come from a
 * coroutine that records its clones for later removal, while the glow is not recorded and so is
 * untouched by ClearEffects.
 */
#include "game/UI/Economy/FlyingBonusUI.h"

#include "engine/Animation/Tween.h"
#include "engine/Core/Async/Wait.h"
#include "engine/Core/Math/Random.h"
#include "engine/Core/Time/Time.h"
#include "engine/Ui/UiRect.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(FlyingBonusUI, Component);
ENGINE_TYPE(FlyingBonusUIEffects, Component);

namespace {

constexpr float SparkleScatter = 30;

}

void FlyingBonusUI::Describe(TypeBuilder<FlyingBonusUI>& type) {
    type.Field("OnFlyStart", &FlyingBonusUI::OnFlyStart).Field("OnFlyEnd", &FlyingBonusUI::OnFlyEnd);
}

void FlyingBonusUI::StartIt(Vec2 startAnchoredPos, Vec2 endAnchoredPos, float moveDuration) {
    GetEntity().SetActive(true);
    UiRect& rect = UiRect::Of(GetEntity());
    rect.SetAnchoredPosition(startAnchoredPos);
    GetTransform().SetLocalScale(Vec3(0.6f));
    // The two halves add up to moveDuration, so both tweens end together: with 1 second, the scale
    // goes from 0.6 to 1.5 at 0.5 s and down to 0.3 on arrival.
    Tween::Sequence(*this)
        .Append(Tween::ScaleTo(GetTransform(), 1.5f, moveDuration / 2).Ease(EEase::InOutSine))
        .Append(Tween::ScaleTo(GetTransform(), 0.3f, moveDuration / 2).Ease(EEase::InOutSine));

    OnFlyStart();
    Tween::To(rect, &UiRect::AnchoredPosition, &UiRect::SetAnchoredPosition, endAnchoredPos, moveDuration)
        .Ease(EEase::InOutSine)
        .OnComplete(this, [this] {
            OnFlyEnd();
            GetEntity().Destroy();
        });
}

void FlyingBonusUIEffects::Describe(TypeBuilder<FlyingBonusUIEffects>& type) {
    type.Field("_effectsParent", &FlyingBonusUIEffects::_effectsParent)
        .Field("glowTemplate", &FlyingBonusUIEffects::glowTemplate)
        .Field("sparkleTemplate", &FlyingBonusUIEffects::sparkleTemplate)
        .Field("_duration", &FlyingBonusUIEffects::_duration)
        .Field("_waitBeforeNextParticle", &FlyingBonusUIEffects::_waitBeforeNextParticle);
    type.Method("PlaySparkles", &FlyingBonusUIEffects::PlaySparkles)
        .Method("ClearEffects", &FlyingBonusUIEffects::ClearEffects)
        .Method("PlayIndependentEffect", &FlyingBonusUIEffects::PlayIndependentEffect);
}

void FlyingBonusUIEffects::PlaySparkles() {
    ClearEffects();
    _sparkling = Run(Sparkle());
}

void FlyingBonusUIEffects::ClearEffects() {
    // The routine stops first, so that it adds no sparkle after the list has been emptied.
    _sparkling.Stop();
    for (const Ref<Entity>& sparkle : std::exchange(_sparkleParticles, {}))
        if (sparkle) sparkle->Destroy();
}

// The clone goes under this entity's parent, so destroying this entity does not take it along;
// that is why OnDestroy has to clear the sparkles.
Entity& FlyingBonusUIEffects::Leave(const Entity& original) const {
    Entity& effect = Instantiate(original, GetEntity().Parent());
    effect.GetTransform().SetPosition(_effectsParent->GetTransform().Position());
    effect.SetSiblingIndex(0);
    return effect;
}

Routine FlyingBonusUIEffects::Sparkle() {
    const auto scatter = [] { return Random::Shared().Range(-SparkleScatter, SparkleScatter); };
    co_await Seconds(0.1f);
    // The default duration of 1 leaves a window of 0.5 s for new sparkles, one about every 0.04 s;
    // a duration of 0.5 or less gives none.
    for (const double endTime = Time::Now() + _duration - 0.5; Time::Now() < endTime;) {
        _sparkleParticles.emplace_back(Leave(*sparkleTemplate));
        UiRect& rect = UiRect::Of(*_sparkleParticles.back());
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2{scatter(), scatter()});
        co_await Seconds(_waitBeforeNextParticle);
    }
}

}
