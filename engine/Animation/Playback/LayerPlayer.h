#pragma once

#include "engine/Animation/AnimationGraph.h"
#include "engine/Animation/Playback/BoundClips.h"

namespace Engine {

/// Walks the states of one layer of a graph.
class LayerPlayer {
public:
    /// What the layers of one animator have in common.
    struct Shared {
        Ref<AnimationGraph> graph;
        std::vector<float> parameters; ///< A trigger holds 0, or its place in the order in which they were set.
        std::vector<DueEvent> dueEvents;
    };

    LayerPlayer(const AnimationGraph::Layer& layer, Shared& shared);

    const AnimationGraph::Layer& GetLayer() const { return _layer; }
    /// The state that it is in or is fading to; none before it has started.
    std::optional<size_t> Current() const;

    void Enter(size_t state, float fadeSeconds, double progress = 0);
    void Advance(float seconds);
    void Stop() { _visits.clear(); }
    /// Lays what it plays over the pose of the layers beneath.
    void Apply(Pose& pose, const BoundClips& clips);

private:
    /// A stay in a state, which goes on playing while later ones fade in over it.
    struct Visit {
        float Weight() const { return age < fadeSeconds ? age / fadeSeconds : 1; }

        size_t state;
        float fadeSeconds;
        double progress;
        float blend = 0; ///< The state's parameter, damped.
        float age = 0;
        bool hasRunItsCourse = false; ///< Left for having played long enough, rather than interrupted.
    };

    /// The two clips that a visit plays now, and the weight of the second.
    struct ClipPair {
        size_t first;
        size_t second;
        float weight;
    };

    void TakeTransitions();
    const AnimationGraph::Transition* ChooseTransition() const;
    bool IsOpen(const AnimationGraph::Transition& transition) const;
    bool Holds(const AnimationGraph::Condition& condition) const;

    void AdvanceVisit(Visit& visit, float seconds);
    /// Ends the visits before that one.
    void DropBefore(size_t place);
    /// Queues the events after `from` and up to `to`.
    void QueueEvents(const Visit& visit, double from, double to);
    ClipPair ClipsOf(const Visit& visit) const;
    void ApplyVisit(Pose& pose, const Visit& visit, const BoundClips& clips);
    const AnimationClip& Clip(size_t place) const { return *_shared.graph->Clips()[place]; }

    const AnimationGraph::Layer& _layer;
    Shared& _shared;
    std::vector<Visit> _visits;      ///< The current one is the last.
    std::vector<float> _heldSeconds; ///< For how long each transition has been open.

    // Kept so that a frame allocates nothing.
    Pose _beneath;
    Pose _fading;
    Pose _blending;
};

}
