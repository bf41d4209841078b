#include "engine/Animation/AnimationGraph.h"

#include "engine/Animation/Playback/GraphReader.h"

namespace Engine {

ENGINE_TYPE(AnimationGraph, Asset);

namespace {

std::optional<size_t> PlaceOfId(const auto& records, AnimationId id) {
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].id == id) return i;
    return std::nullopt;
}

}

void AnimationGraph::Describe(TypeBuilder<AnimationGraph>& type) {
    type.Field("parameters", &AnimationGraph::parameters).Field("fade", &AnimationGraph::fade);
    type.Field("states", &AnimationGraph::states).Field("transitions", &AnimationGraph::transitions);
    type.Field("layers", &AnimationGraph::layers);
}

AnimationGraph::AnimationGraph(AnimationClip& clip) : _clips{clip} {
    _layers.emplace_back().states.push_back({.id = clip.Name(), .motions = {{0, 0}}});
}

std::optional<size_t> AnimationGraph::FindParameter(AnimationId id) const {
    return PlaceOfId(_parameters, id);
}

std::optional<size_t> AnimationGraph::Layer::FindState(AnimationId id) const {
    return PlaceOfId(states, id);
}

void AnimationGraph::OnFieldsChanged() {
    _parameters.clear();
    _layers.clear();
    _clips.clear();
    GraphReader(*this).Read();
}

}
