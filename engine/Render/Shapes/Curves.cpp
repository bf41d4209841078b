#include "engine/Render/Shapes/Curves.h"

namespace Engine::Shapes {

size_t CircleSegments(float radius, float detail) {
    // This keeps the same gap between a circle and its chords at every size: about half a pixel in a level.
    constexpr float PairsAtUnitRadius = 12;
    return 2 * std::clamp(Math::RoundToInt(PairsAtUnitRadius * std::sqrt(std::abs(radius)) * detail), 2, 64);
}

size_t QuarterSegments(float radius, float detail) {
    return CircleSegments(radius, detail) / 4;
}

Vec2 OnCircle(size_t step, size_t steps) {
    const float angle = 2 * Math::Pi * static_cast<float>(step % steps) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

Vec2 OnQuarter(size_t step, size_t steps) {
    return step == steps ? Vec2(0, 1) : OnCircle(step, 4 * steps);
}

}
