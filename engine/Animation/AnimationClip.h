#pragma once

#include "engine/Animation/Playback/Track.h"
#include "engine/Content/Asset.h"

namespace Engine {

/// Calls that are made at a moment of a clip.
struct ClipEvent {
    float time;
    Json calls; ///< As `Bindings` reads them, once there is an animator to start from.
};

/// Keyframed properties and events, for any tree of entities with the right names. See docs/animation.md.
class AnimationClip final : public Asset {
public:
    static void Describe(TypeBuilder<AnimationClip>& type);

    float Length() const { return _length; }
    bool IsLooping() const { return loop && _length > 0; }
    /// The time within the clip once it has played `progress` times.
    float TimeAt(double progress) const;

    const std::vector<Track>& Tracks() const { return _tracks; }
    /// In the order of their times.
    const std::vector<ClipEvent>& Events() const { return _events; }

    void OnFieldsChanged() override;

private:
    void ReadTracks();
    void ReadEvents();
    float NeededLength() const;

    std::optional<float> length;
    bool loop = false;
    Json ease = "Smooth";
    Json tracks = Json::Map();
    Json events = Json::Map();

    float _length = 0;
    std::vector<Track> _tracks;
    std::vector<ClipEvent> _events;
};

}
