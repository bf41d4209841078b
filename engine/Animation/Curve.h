#pragma once

#include "engine/Animation/Playback/Keyframes.h"

namespace Engine {

/// A field that holds a function of one number: keys, as `{0: 0, 0.6: 1.2, 1: 1}`, or the name of an ease.
class Curve {
public:
    Curve(EEase ease = EEase::Linear) : _ease(ease) {}

    /// Level before the first key and after the last.
    float Evaluate(float t) const { return _keys.IsEmpty() ? Eased(_ease, t) : _keys.At(t).x; }

    void Read(const Json& from);
    Json Write() const { return _keys.IsEmpty() ? Json(EnumName(_ease)) : _written; }

private:
    EEase _ease;
    Keyframes _keys;
    Json _written;
};

}
