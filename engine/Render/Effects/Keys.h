#pragma once

#include "engine/Core/Math/Color.h"
#include "engine/Core/Math/Math.h"

#include <vector>

namespace Engine {

/// The value at `t`, from 0 to 1, between keys that stand at even steps; `fallback` when there are none.
template <class T> T SampleKeys(const std::vector<T>& keys, float t, T fallback) {
    if (keys.size() < 2) return keys.empty() ? fallback : keys.front();
    const float place = Math::Clamp01(t) * static_cast<float>(keys.size() - 1);
    const size_t before = std::min<size_t>(Math::FloorToInt(place), keys.size() - 2);
    if constexpr (std::same_as<T, Color>)
        return Color::Lerp(keys[before], keys[before + 1], place - static_cast<float>(before));
    else
        return Math::Lerp(keys[before], keys[before + 1], place - static_cast<float>(before));
}

}
