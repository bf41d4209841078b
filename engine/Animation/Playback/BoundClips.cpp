#include "engine/Animation/Playback/BoundClips.h"

#include "engine/Scene/Component.h"

namespace Engine {

std::vector<DataError> BoundClips::Bind(const Component& animator, const std::vector<Ref<AnimationClip>>& clips) {
    std::erase_if(_targets, [](const PropertyTarget& target) { return !target.IsAlive(); });
    _clips.clear();
    std::vector<DataError> missing;
    for (const Ref<AnimationClip>& clip : clips) _clips.push_back(BindClip(animator, *clip, missing));
    return missing;
}

BoundClips::BoundClip BoundClips::BindClip(const Component& animator, AnimationClip& clip,
                                           std::vector<DataError>& missing) {
    BoundClip bound{clip};
    for (size_t i = 0; i < clip.Tracks().size(); ++i) {
        const Property& property = clip.Tracks()[i].property;
        if (const auto target = property.Find(animator.GetEntity()))
            bound.tracks.push_back({i, PlaceOf(*target)});
        else
            missing.push_back(property.NotFoundIn(animator.GetEntity()));
    }
    for (const ClipEvent& event : clip.Events()) {
        try {
            bound.events.emplace_back().Read(event.calls, Reader{EJsonMode::Content, &animator});
        } catch (const DataError& error) {
            missing.push_back(error);
        }
    }
    return bound;
}

size_t BoundClips::PlaceOf(const PropertyTarget& target) {
    const size_t place = std::ranges::find(_targets, target) - _targets.begin();
    if (place == _targets.size()) _targets.push_back(target);
    return place;
}

bool BoundClips::HasLostTarget() const {
    return !std::ranges::all_of(_targets, &PropertyTarget::IsAlive);
}

void BoundClips::BeginPose(Pose& pose) {
    pose.resize(_targets.size());
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = _targets[i].Rest();
}

void BoundClips::Apply(Pose& pose, size_t clip, double progress) const {
    const BoundClip& bound = _clips[clip];
    const std::vector<Track>& tracks = bound.clip->Tracks();
    const float time = bound.clip->TimeAt(progress);
    for (const auto [track, target] : bound.tracks) tracks[track].Apply(pose[target], time);
}

void BoundClips::Mix(Pose& pose, const Pose& other, float weight) const {
    for (size_t i = 0; i < pose.size(); ++i) _targets[i].Mix(pose[i], other[i], weight);
}

void BoundClips::Show(const Pose& pose) {
    for (size_t i = 0; i < pose.size(); ++i) _targets[i].Show(pose[i]);
}

void BoundClips::Release() {
    for (PropertyTarget& target : _targets) target.Release();
}

}
