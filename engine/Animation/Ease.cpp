#include "engine/Animation/Ease.h"

#include "engine/Core/Math/Math.h"

#include <array>
#include <cmath>

namespace Engine {

namespace {

float SineShape(float t) {
    return 1 - std::cos(t * Math::Pi / 2);
}

float QuadShape(float t) {
    return t * t;
}

float CubicShape(float t) {
    return t * t * t;
}

float ExpoShape(float t) {
    return std::exp2(10 * (t - 1));
}

float BackShape(float t) {
    constexpr float TenPercentOvershoot = 1.70158f;
    return t * t * (t + TenPercentOvershoot * (t - 1));
}

float ElasticShape(float t) {
    constexpr float Period = 0.3f;
    return ExpoShape(t) * std::cos((t - 1) * 2 * Math::Pi / Period);
}

/// A ball's hops, backwards: each is twice as long and four times as high as the last, and the fourth ends at its top.
float BounceShape(float t) {
    float along = t * 11;
    float length = 1;
    for (; along > length; length *= 2) along -= length;
    return along * (length - along) / 16;
}

/// The `In` form of each family, in the order of `EEase`.
constexpr std::array EaseShapes{SineShape, QuadShape, CubicShape, ExpoShape, BackShape, ElasticShape, BounceShape};

}

float Eased(EEase ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == EEase::Linear) return t;
    if (ease == EEase::Step) return 0;

    const int index = static_cast<int>(ease) - static_cast<int>(EEase::InSine);
    const auto in = EaseShapes.at(index / 3);
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}
