#pragma once

#include "engine/Animation/Playback/Property.h"
#include "engine/Animation/Tween.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// A tween that is written in content, and that code can play over and over. See docs/animation.md.
class TweenAnimation final : public Component {
public:
    static void Describe(TypeBuilder<TweenAnimation>& type);

    float Delay() const { return delay; }
    bool IsPlaying() const { return _tween.IsPlaying(); }

    // As for a `Tween`. The first of these calls notes the rest pose and shows the start value.
    void Play() { GetTween().Play(); }
    void PlayBackward() { GetTween().PlayBackward(); }
    void Restart() { GetTween().Restart(); }
    void Rewind() { GetTween().Rewind(); }
    void Complete() { GetTween().Complete(); }
    void Pause() { _tween.Pause(); }

    void OnFieldsChanged() override;

    Event<> OnComplete;
    Event<> OnRewind;

private:
    void OnEnable() override;

    Tween GetTween();
    void Show(float t);

    Json property;
    Json from;
    Json to;
    float seconds = 0.3f;
    Curve ease = EEase::OutQuad;
    float delay = 0;
    int loops = 1;
    bool yoyo = false;
    bool realTime = false;
    bool autoPlay = false; ///< Restarts whenever it is enabled.

    std::optional<Property> _property;
    std::optional<Vec4> _from;
    std::optional<Vec4> _to;
    std::optional<PropertyTarget> _target;
    Tween _tween;
};

}
