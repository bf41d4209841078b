#pragma once

#include "engine/Animation/AnimationClip.h"
#include "engine/Content/Bindings.h"

namespace Engine {

class Component;

/// A value for each property that an animator can drive.
using Pose = std::vector<PropertyValue>;

/// An event of a clip, by their places.
struct DueEvent {
    size_t clip;
    size_t event;
};

/// The clips of one animator, with their tracks and events tied to its entities.
class BoundClips {
public:
    /// Properties that were bound before keep their rest values. Answers with what was not found, and so is left out.
    std::vector<DataError> Bind(const Component& animator, const std::vector<Ref<AnimationClip>>& clips);
    bool HasLostTarget() const;

    void BeginPose(Pose& pose);
    void Apply(Pose& pose, size_t clip, double progress) const;
    void Mix(Pose& pose, const Pose& other, float weight) const;
    void Show(const Pose& pose);
    /// Returns every property to rest.
    void Release();

    const Bindings& CallsOf(DueEvent due) const { return _clips[due.clip].events[due.event]; }

private:
    struct BoundTrack {
        size_t track;
        size_t target;
    };

    struct BoundClip {
        Ref<AnimationClip> clip;
        std::vector<BoundTrack> tracks;
        std::vector<Bindings> events;
    };

    BoundClip BindClip(const Component& animator, AnimationClip& clip, std::vector<DataError>& missing);
    size_t PlaceOf(const PropertyTarget& target);

    std::vector<PropertyTarget> _targets; ///< In the order of a pose.
    std::vector<BoundClip> _clips;
};

}
