/*
 * Reads a graph's content into its records in one call, through private steps that share the graph
 * and work on its last layer.
 */
#pragma once

#include "engine/Animation/AnimationGraph.h"

namespace Engine {

/// Fills a graph's records from what content wrote. Throws `DataError`.
class GraphReader {
public:
    explicit GraphReader(AnimationGraph& graph) : _graph(graph) {}

    // Appends without clearing, so it expects a graph whose records are empty. A failure leaves in
    // place what was read before it.
    void Read();

private:
    void ReadParameters();
    void ReadLayer(const Json& states, const Json& transitions, float fade);
    void ReadState(AnimationGraph::State& state, Json written);
    void ReadBlend(AnimationGraph::State& state, const Json& parameter, Json& written);
    void ReadShorthands(size_t state, const Json& written);
    void ReadTransition(Json written);
    void ReadCondition(AnimationGraph::Transition& transition, const Json& written) const;

    size_t AddClip(const Json& reference);
    void DeclareTrigger(const Json& name);
    size_t ParameterNamed(const std::string& name, const Json& written) const;
    size_t StateNamed(const Json& name) const;
    // Valid only once ReadLayer has added a layer.
    AnimationGraph::Layer& CurrentLayer() const { return _graph._layers.back(); }

    AnimationGraph& _graph;
};

}
