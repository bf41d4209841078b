#pragma once

#include "engine/Animation/AnimationId.h"
#include "engine/Scene/Component.h"

namespace Engine {

class AnimationClip;
class AnimationGraph;
class GraphPlayer;

/// Plays a graph of states, or one clip, on its entity and those below it. See docs/animation.md.
/// A name that the graph does not have is warned about and ignored.
class Animator final : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    Animator();
    ~Animator() override;

    float GetFloat(AnimationId parameter);
    void SetFloat(AnimationId parameter, float value);
    /// Also tells whether a trigger is still set.
    bool GetBool(AnimationId parameter) { return GetFloat(parameter) != 0; }
    void SetBool(AnimationId parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    /// It stays set until a transition uses it up. An inactive entity ignores it.
    void SetTrigger(AnimationId trigger);
    void ResetTrigger(AnimationId trigger) { SetFloat(trigger, 0); }
    void ResetTriggers();

    /// Switches to a state of any layer, unless that layer is in it already.
    void Play(AnimationId state, float fadeSeconds = 0);
    /// Switches at once to a point of a state: 0 is its start, and 1 its end.
    void PlayFrom(AnimationId state, float progress);
    /// The state that the first layer is in, or is fading to.
    AnimationId CurrentState();

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Takes the transitions that are due, moves on and sets the pose now. The loop does so in every frame.
    void Advance(float seconds);
    /// Looks for the clips' entities anew. It does so by itself when it is enabled, and when one of them is destroyed.
    void Rebind();

    void OnFieldsChanged() override;

private:
    struct Running;

    void OnEnable() override;
    void OnDisable() override;

    void PlayNamed(const std::string& state) { Play(state); }
    void SetTriggerNamed(const std::string& trigger) { SetTrigger(trigger); }
    AnimationGraph& Graph();
    GraphPlayer& Player();

    static Global<Running> running;

    Ref<AnimationGraph> graph;
    Ref<AnimationClip> clip;
    float speed = 1;
    bool realTime = false;
    bool allowMissing = false;

    std::unique_ptr<AnimationGraph> _graphOfClip;
    std::unique_ptr<GraphPlayer> _player;
    bool _isListed = false;
};

}
