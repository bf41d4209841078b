#include "engine/Animation/AnimationClip.h"

#include <cmath>

namespace Engine {

ENGINE_TYPE(AnimationClip, Asset);

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length).Field("loop", &AnimationClip::loop);
    type.Field("ease", &AnimationClip::ease);
    type.Field("tracks", &AnimationClip::tracks).Field("events", &AnimationClip::events);
}

float AnimationClip::TimeAt(double progress) const {
    return static_cast<float>(IsLooping() ? progress - std::floor(progress) : std::min(progress, 1.0)) * _length;
}

void AnimationClip::OnFieldsChanged() {
    ReadTracks();
    ReadEvents();

    const float needed = NeededLength();
    _length = length.value_or(needed);
    if (_length < needed && !Math::Approximately(_length, needed))
        throw DataError(fmt::format("The clip's length is {}, but it has a key or an event at {}.", _length, needed));
    if (!IsLooping()) return;
    for (Track& track : _tracks) track.keys.MakeLoop(_length);
}

void AnimationClip::ReadTracks() {
    const Keyframes::Approach usual = Keyframes::ReadApproach(ease.AsString(), ease.where);
    _tracks.clear();
    for (const Json::Member& track : tracks.Members())
        _tracks.emplace_back(track, usual, Reader{EJsonMode::Content, this});
}

void AnimationClip::ReadEvents() {
    _events.clear();
    for (const auto& [time, calls] : events.Members()) {
        _events.push_back({Keyframes::ReadMark(time, calls.where), calls});
        if (_events.back().time < 0) calls.Fail("An event cannot come before its clip starts.");
    }
    std::ranges::stable_sort(_events, {}, &ClipEvent::time);
}

float AnimationClip::NeededLength() const {
    float needed = _events.empty() ? 0 : _events.back().time;
    for (const Track& track : _tracks)
        needed = std::max(needed, track.keys.LastTime() + (loop ? 0 : track.keys.Shift()));
    return needed;
}

}
