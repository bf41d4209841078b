/*
 * Plays a tween that content describes on a property of the component's entity or below it.
 * OnFieldsChanged parses the property and its two ends, GetTween finds the target and makes the
 * tween when first needed, and Show writes each eased step through the target.
 */
#include "engine/Animation/TweenAnimation.h"

#include "engine/Content/Content.h"

namespace Engine {

ENGINE_TYPE(TweenAnimation, Component);

void TweenAnimation::Describe(TypeBuilder<TweenAnimation>& type) {
    type.Field("property", &TweenAnimation::property);
    type.Field("from", &TweenAnimation::from).Field("to", &TweenAnimation::to);
    type.Field("seconds", &TweenAnimation::seconds).Field("ease", &TweenAnimation::ease);
    type.Field("delay", &TweenAnimation::delay).Field("loops", &TweenAnimation::loops);
    type.Field("yoyo", &TweenAnimation::yoyo).Field("realTime", &TweenAnimation::realTime);
    type.Field("autoPlay", &TweenAnimation::autoPlay);
    type.Method("Play", &TweenAnimation::Play).Method("PlayBackward", &TweenAnimation::PlayBackward);
    type.Method("Restart", &TweenAnimation::Restart).Method("Rewind", &TweenAnimation::Rewind);
}

void TweenAnimation::OnFieldsChanged() {
    if (property.IsNull()) throw DataError("A TweenAnimation needs a property, such as '.scale'.");
    _property.emplace(property.AsString(), property.where);
    if (_property->IsStepped()) property.Fail("A tween can only move numbers, vectors and colours.");
    // A wrong path is reported here only when everything is loaded; otherwise GetTween throws when
    // the tween is first wanted.
    if (Content::IsLoadingEverything() && !_property->Find(GetEntity())) throw _property->NotFoundIn(GetEntity());
    _from = from.IsNull() ? std::nullopt : std::optional(_property->ReadKey(from));
    _to = to.IsNull() ? std::nullopt : std::optional(_property->ReadKey(to));
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Restart();
}

Tween TweenAnimation::GetTween() {
    if (_tween.IsAlive()) return _tween;
    if (!_target) _target = _property.value().Find(GetEntity());
    if (!_target) throw _property->NotFoundIn(GetEntity());

    _tween = Tween::Value(*this, 0.0f, 1.0f, seconds, [this](float t) { Show(t); });
    // Kept so that it can be replayed. Rewinding before the listeners are added keeps this first
    // OnRewind from reaching them.
    _tween.Ease(ease).Delay(delay).Loops(loops, yoyo ? ELoop::Yoyo : ELoop::Restart).RealTime(realTime).Keep().Rewind();
    return _tween.OnComplete(this, [this] { OnComplete(); }).OnRewind(this, [this] { OnRewind(); });
}

// A missing end stands for the property's rest value: resting at 4 with only `to` = 10, a plain
// replacement shows 7 when t is 0.5.
void TweenAnimation::Show(float t) {
    PropertyValue value = _target->Rest();
    const Vec4 rest = _property->NeutralKey(value);
    _property->Apply(value, glm::mix(_from.value_or(rest), _to.value_or(rest), t));
    _target->Show(value);
}

}
