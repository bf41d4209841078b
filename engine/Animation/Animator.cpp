#include "engine/Animation/Animator.h"

#include "engine/Animation/Playback/GraphPlayer.h"
#include "engine/Content/Content.h"
#include "engine/Scene/Loop.h"

namespace Engine {

ENGINE_TYPE(Animator, Component);

/// The enabled animators, in the order they were enabled.
struct Animator::Running final : Object {
    Running() { Loop::On(EPhase::Animation).Subscribe(this, &Running::Advance); }

    void Advance() {
        // By index: one that a clip switches on joins in, so that it is never drawn without its pose.
        for (size_t i = 0; i < animators.size(); ++i) {
            Animator* animator = animators[i].Get();
            if (!animator || !animator->IsRunning()) continue;
            animator->Advance((animator->realTime ? Time::RealDelta() : Time::Delta()) * animator->speed);
        }
        std::erase_if(animators, [](const Ref<Animator>& animator) {
            if (animator) animator->_isListed = animator->IsRunning();
            return !animator || !animator->_isListed;
        });
    }

    std::vector<Ref<Animator>> animators;
};

Global<Animator::Running> Animator::running;

void Animator::Describe(TypeBuilder<Animator>& type) {
    type.Field("graph", &Animator::graph).Field("clip", &Animator::clip).Field("speed", &Animator::speed);
    type.Field("realTime", &Animator::realTime).Field("allowMissing", &Animator::allowMissing);
    type.Method("Play", &Animator::PlayNamed).Method("SetTrigger", &Animator::SetTriggerNamed);
}

Animator::Animator() = default;
Animator::~Animator() = default;

float Animator::GetFloat(AnimationId parameter) {
    return Player().Get(parameter);
}

void Animator::SetFloat(AnimationId parameter, float value) {
    Player().Set(parameter, value);
}

void Animator::SetTrigger(AnimationId trigger) {
    if (GetEntity().IsActive()) Player().SetTrigger(trigger);
}

void Animator::ResetTriggers() {
    Player().ResetTriggers();
}

void Animator::Play(AnimationId state, float fadeSeconds) {
    Player().Play(state, fadeSeconds, std::nullopt);
}

void Animator::PlayFrom(AnimationId state, float progress) {
    Player().Play(state, 0, progress);
}

AnimationId Animator::CurrentState() {
    return Player().CurrentState();
}

void Animator::Advance(float seconds) {
    Player().Advance(std::max(0.0f, seconds));
}

void Animator::Rebind() {
    Player().Rebind();
}

void Animator::OnFieldsChanged() {
    if (graph && clip) throw DataError("An Animator plays a graph or a clip, not both.");
    if (allowMissing || !Content::IsLoadingEverything()) return;
    const std::vector<DataError> missing = BoundClips().Bind(*this, Graph().Clips());
    if (!missing.empty()) throw missing.front();
}

void Animator::OnEnable() {
    if (!std::exchange(_isListed, true)) running->animators.emplace_back(this);
    if (_player) _player->ReturnToRest();
}

void Animator::OnDisable() {
    if (_player) _player->Stop();
}

AnimationGraph& Animator::Graph() {
    if (graph) return *graph;
    if (!_graphOfClip)
        _graphOfClip = clip ? std::make_unique<AnimationGraph>(*clip) : std::make_unique<AnimationGraph>();
    return *_graphOfClip;
}

GraphPlayer& Animator::Player() {
    if (!_player) _player = std::make_unique<GraphPlayer>(*this, Graph(), allowMissing);
    return *_player;
}

}
