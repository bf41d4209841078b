/*
 * Turns the maps that a graph was written as into records that refer to clips, parameters and
 * states by index. Parameters come first, then the graph's own layer, then the further layers in
 * their order. Each layer is read in passes: its states, the triggers they name, the written
 * transitions, and last the shorthands inside the states. Members are taken out of copies of the
 * maps as they are understood, so that what is left over can be refused. Names of states are
 * looked up in the layer added last.
 */
#include "engine/Animation/Playback/GraphReader.h"

#include "engine/Core/Text/Text.h"

namespace Engine {

namespace {

/// The member of a map that may be one value, a list of them, or absent.
std::vector<Json> OneOrMany(const Json& map, std::string_view name) {
    const Json* value = map.Find(name);
    if (!value) return {};
    return value->IsList() ? value->Items() : std::vector{*value};
}

// Takes the member out, so that a later check for leftovers does not meet it. An absent one gives
// `otherwise`; 0 is allowed.
float TakeAmount(Json& map, std::string_view name, float otherwise) {
    const std::optional<Json> value = map.Take(name);
    if (value && value->AsFloat() < 0) value->Fail(fmt::format("'{}' cannot be negative.", name));
    return value ? value->AsFloat() : otherwise;
}

Json TakeRequired(Json& map, std::string_view name) {
    std::optional<Json> value = map.Take(name);
    if (!value) map.Fail(fmt::format("Expected a map with '{}'.", name));
    return *std::move(value);
}

void RefuseLeftovers(const Json& map, std::string_view what) {
    for (const auto& [name, value] : map.Members()) value.Fail(fmt::format("{} has no '{}'.", what, name));
}

}

void GraphReader::Read() {
    ReadParameters();
    ReadLayer(_graph.states, _graph.transitions, _graph.fade);
    for (Json layer : _graph.layers.Items()) {
        const Json states = TakeRequired(layer, "states");
        const Json transitions = layer.Take("transitions").value_or(Json::List());
        // A fade is handed down from graph to layer to state, and from a state to the transitions
        // that lead into it. With 0.2 on the graph and 0.5 on this layer, a state without its own
        // gets 0.5.
        ReadLayer(states, transitions, TakeAmount(layer, "fade", _graph.fade));
        RefuseLeftovers(layer, "A layer");
    }
}

void GraphReader::ReadParameters() {
    for (const auto& [name, value] : _graph.parameters.Members()) {
        // A trigger starts clear, at 0. A bool becomes 1 or 0, so that conditions can test each
        // parameter as a float.
        if (value == "trigger")
            _graph._parameters.push_back({name, 0, true});
        else
            _graph._parameters.push_back({name, value.Kind() == EJsonKind::Bool ? value.AsBool() : value.AsFloat()});
    }
}

void GraphReader::ReadLayer(const Json& states, const Json& transitions, float fade) {
    const auto& members = states.Members();
    if (members.empty()) states.Fail("Expected at least one state.");

    AnimationGraph::Layer& layer = _graph._layers.emplace_back();
    for (const auto& [name, written] : members)
        ReadState(layer.states.emplace_back(AnimationGraph::State{.id = name, .fade = fade}), written);
    // Triggers are declared before any transition is read, because a condition fails on a
    // parameter that it cannot find.
    for (const auto& [name, written] : members)
        for (const Json& trigger : OneOrMany(written, "trigger")) DeclareTrigger(trigger);

    // What is written out goes first, so that it can make exceptions to the shorthands.
    for (const Json& transition : transitions.Items()) ReadTransition(transition);
    // States were added in the order of the members, so one index serves both.
    for (size_t i = 0; i < members.size(); ++i) ReadShorthands(i, members[i].value);
}

void GraphReader::ReadState(AnimationGraph::State& state, Json written) {
    // Anything but a map refers to a clip, which plays alone. Its threshold of 0 goes with the
    // blend of 0 that a visit has without a parameter.
    if (!written.IsMap()) return state.motions.push_back({0, AddClip(written)});

    // ReadLayer reads these two from the untouched original. Left in this copy, they would end up
    // in the clip or among the leftovers.
    written.Take("trigger");
    written.Take("next");
    state.speed = TakeAmount(written, "speed", 1);
    state.fade = TakeAmount(written, "fade", state.fade);
    if (const auto parameter = written.Take("blend")) return ReadBlend(state, *parameter, written);

    const auto clip = written.Take("clip");
    // Without `clip`, what remains of the map is the clip itself. So speed and fade have to be out
    // by now, and leftovers are refused only if a clip was named.
    state.motions.push_back({0, AddClip(clip.value_or(written))});
    if (clip) RefuseLeftovers(written, "A state that names its clip");
}

void GraphReader::ReadBlend(AnimationGraph::State& state, const Json& parameter, Json& written) {
    state.blend = ParameterNamed(parameter.AsString(), parameter);
    state.damping = TakeAmount(written, "damping", 0);
    const Json clips = TakeRequired(written, "clips");
    RefuseLeftovers(written, "A blend");

    for (const auto& [threshold, clip] : clips.Members())
        state.motions.push_back({Keyframes::ReadMark(threshold, clip.where), AddClip(clip)});
    if (state.motions.empty()) clips.Fail("Expected at least one clip.");
    // LayerPlayer finds neighbours by binary search, which needs ascending thresholds. Marks that
    // differ only as text, such as 1 and 1.0, both stay, in the order written.
    std::ranges::stable_sort(state.motions, {}, &AnimationGraph::Motion::threshold);
}

void GraphReader::ReadShorthands(size_t state, const Json& written) {
    AnimationGraph::Layer& layer = CurrentLayer();
    // Each trigger gets a transition of its own, so one of them is enough. Without a `from`, it
    // can be taken from any state, this one included.
    for (const Json& trigger : OneOrMany(written, "trigger")) {
        layer.transitions.push_back({.to = state, .fade = layer.states[state].fade});
        ReadCondition(layer.transitions.back(), trigger);
    }
    if (const Json* next = written.Find("next")) {
        const size_t to = StateNamed(*next);
        layer.transitions.push_back({.from = {state}, .to = to, .after = 1, .fade = layer.states[to].fade});
    }
}

void GraphReader::ReadTransition(Json written) {
    AnimationGraph::Transition transition{.to = StateNamed(TakeRequired(written, "to"))};
    for (const Json& from : OneOrMany(written, "from")) transition.from.push_back(StateNamed(from));
    for (const Json& condition : OneOrMany(written, "when")) ReadCondition(transition, condition);
    transition.holdSeconds = TakeAmount(written, "for", 0);
    // Has to follow the conditions. Without any, the transition would be taken at once, so it
    // waits for one full pass of the state instead.
    transition.after = TakeAmount(written, "after", transition.conditions.empty() ? 1 : 0);
    transition.fade = TakeAmount(written, "fade", CurrentLayer().states[transition.to].fade);

    // OneOrMany only looks, so these two are still in the map.
    written.Take("from");
    written.Take("when");
    RefuseLeftovers(written, "A transition");
    CurrentLayer().transitions.push_back(std::move(transition));
}

// `Speed > 1.5` splits into three words and becomes Above with a limit of 1.5. The spaces matter:
// `Speed>1.5` is one word and is looked up as a parameter.
void GraphReader::ReadCondition(AnimationGraph::Transition& transition, const Json& written) const {
    using enum AnimationGraph::Condition::ETest;
    const std::vector<std::string> words = Text::Split(written.AsString(), ' ');
    const std::optional<float> limit = Text::ParseFloat(words.back());

    if (words.size() == 1) {
        const size_t parameter = ParameterNamed(words[0], written);
        transition.conditions.push_back({parameter, IsSet});
        // Only a trigger named on its own is listed here, and so reset when the transition is
        // taken; `not Jump` merely tests it.
        if (_graph._parameters[parameter].isTrigger) transition.triggers.push_back(parameter);
    } else if (words.size() == 2 && words[0] == "not") {
        transition.conditions.push_back({ParameterNamed(words[1], written), IsClear});
    } else if (words.size() == 3 && limit && (words[1] == ">" || words[1] == "<")) {
        transition.conditions.push_back({ParameterNamed(words[0], written), words[1] == ">" ? Above : Below, *limit});
    } else {
        written.Fail("Expected a condition such as Name, not Name, Name > 1 or Name < 1.");
    }
}

// Returns the clip's index in the graph. A clip that is already there is not added again, so
// states can share one.
size_t GraphReader::AddClip(const Json& reference) {
    if (reference.IsNull()) reference.Fail("Expected a clip; write {} for a state that plays nothing.");
    Ref<AnimationClip> clip;
    ReadValue(clip, reference, Reader{EJsonMode::Content, &_graph});

    auto& clips = _graph._clips;
    const size_t place = std::find(clips.begin(), clips.end(), clip) - clips.begin();
    if (place == clips.size()) clips.push_back(clip);
    return place;
}

// Lets a state introduce a trigger that the parameters do not list. The name may recur in other
// states and layers, but must not belong to an ordinary parameter.
void GraphReader::DeclareTrigger(const Json& name) {
    const std::optional<size_t> known = _graph.FindParameter(name.AsString());
    if (!known) return _graph._parameters.push_back({name.AsString(), 0, true});
    if (!_graph._parameters[*known].isTrigger) name.Fail(fmt::format("{} is not a trigger.", name.AsString()));
}

size_t GraphReader::ParameterNamed(const std::string& name, const Json& written) const {
    const std::optional<size_t> parameter = _graph.FindParameter(name);
    if (!parameter) written.Fail(fmt::format("There is no parameter '{}'.", name));
    return *parameter;
}

// Searches the current layer alone, so a transition cannot lead into another one.
size_t GraphReader::StateNamed(const Json& name) const {
    const std::optional<size_t> state = CurrentLayer().FindState(name.AsString());
    if (!state) name.Fail(fmt::format("There is no state '{}'.", name.AsString()));
    return *state;
}

}
