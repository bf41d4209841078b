#pragma once

#include "engine/Animation/Playback/LayerPlayer.h"

namespace Engine {

/// One animator's run of a graph: its parameters, its layers and what they drive.
class GraphPlayer {
public:
    GraphPlayer(const Component& animator, AnimationGraph& graph, bool allowMissing);
    GraphPlayer(const GraphPlayer&) = delete;

    float Get(AnimationId parameter) const;
    void Set(AnimationId parameter, float value);
    void SetTrigger(AnimationId trigger);
    void ResetTriggers();

    /// Without `progress`, a layer that is in that state already stays as it is.
    void Play(AnimationId state, float fadeSeconds, std::optional<float> progress);
    AnimationId CurrentState() const;

    void Advance(float seconds);
    /// Forgets states and parameters, and leaves the pose standing.
    void Stop();
    void ReturnToRest();
    void Rebind() { _isBound = false; }

private:
    std::optional<size_t> FindParameter(AnimationId id) const;
    void Bind();
    void ShowPose();
    void CallEvents();

    const Component& _animator;
    bool _allowMissing;
    LayerPlayer::Shared _shared;
    std::vector<LayerPlayer> _layers;
    BoundClips _clips;
    Pose _pose;
    bool _isBound = false;
    bool _isShowing = false; ///< Setting a pose runs hooks, which may call back.
};

}
