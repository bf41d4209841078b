#pragma once

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/AnimationId.h"

namespace Engine {

/// States that play clips, and the transitions between them. See docs/animation.md.
/// Its records refer to each other by their places in their lists.
class AnimationGraph final : public Asset {
public:
    struct Parameter {
        AnimationId id;
        float initial = 0;
        bool isTrigger = false;
    };

    /// A clip of a state, and the value of the blend parameter at which it plays alone.
    struct Motion {
        float threshold;
        size_t clip;
    };

    struct State {
        AnimationId id;
        std::vector<Motion> motions; ///< At least one, in the order of their thresholds.
        std::optional<size_t> blend;
        float damping = 0;
        float speed = 1;
        float fade = 0;
    };

    struct Condition {
        enum class ETest { IsSet, IsClear, Above, Below };

        size_t parameter;
        ETest test;
        float limit = 0;
    };

    struct Transition {
        std::vector<size_t> from; ///< Empty for any state.
        size_t to = 0;
        std::vector<Condition> conditions;
        std::vector<size_t> triggers; ///< Those among the conditions that it uses up.
        float holdSeconds = 0;
        float after = 0;
        float fade = 0;
    };

    struct Layer {
        std::optional<size_t> FindState(AnimationId id) const;

        std::vector<State> states;
        std::vector<Transition> transitions;
    };

    static void Describe(TypeBuilder<AnimationGraph>& type);

    AnimationGraph() = default;
    /// One state, which has the clip's name.
    explicit AnimationGraph(AnimationClip& clip);

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    std::optional<size_t> FindParameter(AnimationId id) const;
    /// The lowest first.
    const std::vector<Layer>& Layers() const { return _layers; }
    const std::vector<Ref<AnimationClip>>& Clips() const { return _clips; }

    void OnFieldsChanged() override;

private:
    friend class GraphReader;

    Json parameters = Json::Map();
    float fade = 0;
    Json states = Json::Map();
    Json transitions = Json::List();
    Json layers = Json::List();

    std::vector<Parameter> _parameters;
    std::vector<Layer> _layers;
    std::vector<Ref<AnimationClip>> _clips;
};

}
