#include "engine/Animation/Playback/GraphPlayer.h"

#include "engine/Scene/Component.h"

#include <cmath>

namespace Engine {

GraphPlayer::GraphPlayer(const Component& animator, AnimationGraph& graph, bool allowMissing)
    : _animator(animator), _allowMissing(allowMissing), _shared{graph} {
    for (const AnimationGraph::Layer& layer : graph.Layers()) _layers.emplace_back(layer, _shared);
    Stop();
}

std::optional<size_t> GraphPlayer::FindParameter(AnimationId id) const {
    const std::optional<size_t> place = _shared.graph->FindParameter(id);
    if (!place) Log::Warning("{} has no parameter '{}'.", _animator.DebugName(), id.Name());
    return place;
}

float GraphPlayer::Get(AnimationId parameter) const {
    const std::optional<size_t> place = FindParameter(parameter);
    return place ? _shared.parameters[*place] : 0;
}

void GraphPlayer::Set(AnimationId parameter, float value) {
    if (const auto place = FindParameter(parameter)) _shared.parameters[*place] = std::isfinite(value) ? value : 0;
}

void GraphPlayer::SetTrigger(AnimationId trigger) {
    float latest = 0;
    for (size_t i = 0; i < _shared.parameters.size(); ++i)
        if (_shared.graph->Parameters()[i].isTrigger) latest = std::max(latest, _shared.parameters[i]);
    Set(trigger, latest + 1);
}

void GraphPlayer::ResetTriggers() {
    for (size_t i = 0; i < _shared.parameters.size(); ++i)
        if (_shared.graph->Parameters()[i].isTrigger) _shared.parameters[i] = 0;
}

void GraphPlayer::Play(AnimationId state, float fadeSeconds, std::optional<float> progress) {
    for (LayerPlayer& layer : _layers) {
        const std::optional<size_t> place = layer.GetLayer().FindState(state);
        if (!place) continue;
        if (progress || layer.Current() != place)
            layer.Enter(*place, fadeSeconds, std::max(0.0f, progress.value_or(0)));
        return;
    }
    Log::Warning("{} has no state '{}'.", _animator.DebugName(), state.Name());
}

AnimationId GraphPlayer::CurrentState() const {
    if (_layers.empty()) return {};
    return _layers.front().GetLayer().states[_layers.front().Current().value_or(0)].id;
}

void GraphPlayer::Advance(float seconds) {
    if (_isShowing) return;
    if (!_isBound || _clips.HasLostTarget()) Bind();
    for (LayerPlayer& layer : _layers) layer.Advance(seconds);
    ShowPose();
    CallEvents();
}

void GraphPlayer::Stop() {
    for (LayerPlayer& layer : _layers) layer.Stop();
    _shared.parameters.clear();
    for (const auto& parameter : _shared.graph->Parameters()) _shared.parameters.push_back(parameter.initial);
    _isBound = false;
}

void GraphPlayer::Bind() {
    _isBound = true;
    for (const DataError& missing : _clips.Bind(_animator, _shared.graph->Clips()))
        if (!_allowMissing) Log::Error("{}", missing.what());
}

void GraphPlayer::ShowPose() {
    _clips.BeginPose(_pose);
    for (LayerPlayer& layer : _layers) layer.Apply(_pose, _clips);
    _isShowing = true;
    Guarded(&_animator, [this] { _clips.Show(_pose); });
    _isShowing = false;
}

void GraphPlayer::ReturnToRest() {
    if (std::exchange(_isShowing, true)) return;
    Guarded(&_animator, [this] { _clips.Release(); });
    _isShowing = false;
}

void GraphPlayer::CallEvents() {
    for (const DueEvent& due : std::exchange(_shared.dueEvents, {})) {
        // A copy, since the calls may lead to binding anew.
        const Bindings calls = _clips.CallsOf(due);
        Guarded(&_animator, calls);
    }
}

}
