/*
 * Plays one layer as a stack of visits, the current state last and those still fading out beneath
 * it. Advance takes open transitions, moves each visit on, drops the ones that are fully covered,
 * and looks for transitions again. Progress is counted in passes of a clip, so 1.5 is halfway
 * through the second. Entering, advancing and dropping visits queue events in the shared state,
 * where the parameters also live. Apply then turns the stack into a pose and needs at least one
 * visit.
 */
#include "engine/Animation/Playback/LayerPlayer.h"

#include <cmath>
#include <limits>

namespace Engine {

namespace {

/// Ends a ring of transitions whose conditions all hold.
constexpr int MostTransitionsAtOnce = 16;

float PassesPerSecond(const AnimationClip& clip) {
    return clip.Length() > 0 ? 1 / clip.Length() : 0;
}

}

LayerPlayer::LayerPlayer(const AnimationGraph::Layer& layer, Shared& shared) : _layer(layer), _shared(shared) {}

std::optional<size_t> LayerPlayer::Current() const {
    return _visits.empty() ? std::nullopt : std::optional(_visits.back().state);
}

void LayerPlayer::Enter(size_t state, float fadeSeconds, double progress) {
    // A visit that has not begun to show is replaced, so that several transitions in a row do not
    // pile up visits. The events at its start remain queued.
    if (_visits.size() > 1 && _visits.back().Weight() == 0) _visits.pop_back();
    _visits.push_back({state, fadeSeconds, progress});
    if (const auto blend = _layer.states[state].blend) _visits.back().blend = _shared.parameters[*blend];
    if (fadeSeconds <= 0) DropBefore(_visits.size() - 1);

    // Restarts the wait of each transition, and gives the list the size that ChooseTransition
    // relies on.
    _heldSeconds.assign(_layer.transitions.size(), 0);
    // QueueEvents leaves out `from` itself. Starting a hair earlier includes an event exactly at
    // the entry point, such as one at time 0.
    QueueEvents(_visits.back(), std::nextafter(progress, -1.0), progress);
}

void LayerPlayer::Advance(float seconds) {
    if (_visits.empty()) Enter(0, 0);
    // This first look answers to parameters set since the last call; the one at the end answers to
    // the time that has passed.
    TakeTransitions();

    size_t lastOpaque = 0;
    for (size_t i = 0; i < _visits.size(); ++i) {
        AdvanceVisit(_visits[i], seconds);
        if (_visits[i].Weight() == 1) lastOpaque = i;
    }
    // A visit at full weight hides those beneath it, so they can end.
    DropBefore(lastOpaque);

    for (size_t i = 0; i < _heldSeconds.size(); ++i) {
        const AnimationGraph::Transition& transition = _layer.transitions[i];
        // The wait must be unbroken: one step in which the transition is not open sets it back to
        // 0.
        if (transition.holdSeconds > 0) _heldSeconds[i] = IsOpen(transition) ? _heldSeconds[i] + seconds : 0;
    }
    TakeTransitions();
}

void LayerPlayer::TakeTransitions() {
    for (int taken = 0; taken < MostTransitionsAtOnce; ++taken) {
        const AnimationGraph::Transition* transition = ChooseTransition();
        if (!transition) return;
        // Uses the trigger up, so that setting it once leads to one transition. The parameters are
        // shared, so it is cleared for the other layers too.
        for (size_t trigger : transition->triggers) _shared.parameters[trigger] = 0;
        // Has to come before Enter, which may drop this visit and then consults the flag.
        _visits.back().hasRunItsCourse = transition->after > 0;
        Enter(transition->to, transition->fade);
    }
}

const AnimationGraph::Transition* LayerPlayer::ChooseTransition() const {
    const AnimationGraph::Transition* chosen = nullptr;
    float chosenTurn = 0;
    for (size_t i = 0; i < _layer.transitions.size(); ++i) {
        const AnimationGraph::Transition& transition = _layer.transitions[i];
        if (_visits.back().progress < transition.after || _heldSeconds[i] < transition.holdSeconds) continue;
        if (!IsOpen(transition)) continue;

        const auto& triggers = transition.triggers;
        // The trigger set first wins: one holding 1 beats one holding 2. Transitions without
        // triggers come after those, and among equals the earlier in the list is kept.
        const float turn = triggers.empty() ? std::numeric_limits<float>::max() : _shared.parameters[triggers.front()];
        if (chosen && turn >= chosenTurn) continue;
        chosen = &transition;
        chosenTurn = turn;
    }
    return chosen;
}

bool LayerPlayer::IsOpen(const AnimationGraph::Transition& transition) const {
    const size_t current = _visits.back().state;
    // Without a `from`, a transition leads into its own state only by a trigger. Otherwise a
    // lasting condition such as Speed > 1 would restart the state again and again.
    const bool leadsFromHere = transition.from.empty() ? transition.to != current || !transition.triggers.empty()
                                                       : std::ranges::count(transition.from, current) > 0;
    return leadsFromHere &&
           std::ranges::all_of(transition.conditions, [this](const auto& each) { return Holds(each); });
}

bool LayerPlayer::Holds(const AnimationGraph::Condition& condition) const {
    using enum AnimationGraph::Condition::ETest;
    const float value = _shared.parameters[condition.parameter];
    switch (condition.test) {
    case IsSet: return value != 0;
    case IsClear: return value == 0;
    case Above: return value > condition.limit;
    case Below: return value < condition.limit;
    }
    return false;
}

void LayerPlayer::AdvanceVisit(Visit& visit, float seconds) {
    const AnimationGraph::State& state = _layer.states[visit.state];
    visit.age += seconds;
    if (state.blend) {
        // Three time constants cover 95% of the way.
        const float share = state.damping > 0 ? 1 - std::exp(-3 * seconds / state.damping) : 1;
        // With a damping of 0.3 and a step of 0.1 seconds, the share is 1 - exp(-1), about 0.63.
        visit.blend = glm::mix(visit.blend, _shared.parameters[*state.blend], share);
    }

    const auto [first, second, weight] = ClipsOf(visit);
    // Both clips share one progress and so stay in step. Clips of 1 and 0.5 seconds at equal
    // weight run at (1 + 2) / 2 = 1.5 passes per second.
    const double rate = glm::mix(PassesPerSecond(Clip(first)), PassesPerSecond(Clip(second)), weight);
    const double from = visit.progress;
    // A clip without length counts as played through at once, so that a transition waiting for a
    // full pass can go ahead.
    visit.progress = rate > 0 ? from + rate * state.speed * seconds : std::max(from, 1.0);
    QueueEvents(visit, from, visit.progress);
}

void LayerPlayer::DropBefore(size_t place) {
    for (size_t i = 0; i < place; ++i) {
        // A fade that is over early must not cut off the closing events.
        const Visit& visit = _visits[i];
        // A visit left at 0.8 and dropped at 0.9 still queues its event at 0.95.
        if (visit.hasRunItsCourse && visit.progress < 1) QueueEvents(visit, visit.progress, 1);
    }
    _visits.erase(_visits.begin(), _visits.begin() + static_cast<ptrdiff_t>(place));
}

void LayerPlayer::QueueEvents(const Visit& visit, double from, double to) {
    const auto [first, second, weight] = ClipsOf(visit);
    // Only the heavier clip speaks, so that blending two walks does not double their footsteps.
    const size_t heavier = weight < 0.5f ? first : second;
    const AnimationClip& clip = Clip(heavier);
    if (clip.Events().empty()) return;

    const double firstPass = clip.IsLooping() ? std::max(0.0, std::floor(from)) : 0;
    const double lastPass = clip.IsLooping() ? std::floor(to) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (size_t i = 0; i < clip.Events().size(); ++i) {
            const float time = clip.Events()[i].time;
            // An event at 0.5 in a looping clip of 2 seconds falls at 0.25, 1.25 and so on; going
            // from 0.9 to 1.3 queues the one at 1.25. Times past the end count as the end, and
            // time 0 avoids dividing by a length of 0.
            const double moment = pass + (time > 0 ? std::min(1.0f, time / clip.Length()) : 0);
            if (moment > from && moment <= to) _shared.dueEvents.push_back({heavier, i});
        }
    }
}

// Needs sorted motions, at least one. With thresholds 0, 2 and 6, a blend of 3 gives the clips at
// 2 and 6 with weight 0.25. Outside the range, the nearest clip plays alone.
LayerPlayer::ClipPair LayerPlayer::ClipsOf(const Visit& visit) const {
    const auto& motions = _layer.states[visit.state].motions;
    const auto above = std::ranges::upper_bound(motions, visit.blend, {}, &AnimationGraph::Motion::threshold);
    if (above == motions.begin()) return {above->clip, above->clip, 0};
    const auto below = above - 1;
    if (above == motions.end()) return {below->clip, below->clip, 0};
    return {below->clip, above->clip, Math::InverseLerp(below->threshold, above->threshold, visit.blend)};
}

void LayerPlayer::Apply(Pose& pose, const BoundClips& clips) {
    if (_visits.size() > 1) _beneath = pose;
    ApplyVisit(pose, _visits.front(), clips);
    for (size_t i = 1; i < _visits.size(); ++i) {
        // Each visit starts from the pose beneath the layer, not from what earlier visits made of
        // it, so their changes fade out where this one sets nothing.
        _fading = _beneath;
        ApplyVisit(_fading, _visits[i], clips);
        clips.Mix(pose, _fading, _visits[i].Weight());
    }
}

void LayerPlayer::ApplyVisit(Pose& pose, const Visit& visit, const BoundClips& clips) {
    const auto [first, second, weight] = ClipsOf(visit);
    if (weight == 0) return clips.Apply(pose, first, visit.progress);

    // Copied before the first clip is applied, so that both clips start from the same pose.
    _blending = pose;
    clips.Apply(pose, first, visit.progress);
    clips.Apply(_blending, second, visit.progress);
    clips.Mix(pose, _blending, weight);
}

}
