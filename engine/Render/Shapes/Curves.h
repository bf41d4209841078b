#pragma once

#include "engine/Core/Math/Math.h"

#include <vector>

namespace Engine::Shapes {

/// How many straight pieces make a circle of that radius look round. At least four, and even.
size_t CircleSegments(float radius, float detail);
/// The same for a quarter of it. At least one.
size_t QuarterSegments(float radius, float detail);

/// The point of the unit circle that is `step` of `steps` round from +x towards +y. The last is exactly the first.
Vec2 OnCircle(size_t step, size_t steps);
/// The same for the quarter from +x to +y, both of which it meets exactly.
Vec2 OnQuarter(size_t step, size_t steps);

/// A smooth line through the points, in `steps` pieces from each to the next.
template <class Point> std::vector<Point> Spline(const std::vector<Point>& points, size_t steps, bool isClosed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[isClosed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };

    std::vector<Point> line;
    for (int i = 0; i < (isClosed ? count : count - 1); ++i) {
        const Point leaving = (at(i + 1) - at(i - 1)) / 2.0f;
        const Point arriving = (at(i + 2) - at(i)) / 2.0f;
        for (size_t step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            line.push_back(glm::mix(at(i), at(i + 1), t * t * (3 - 2 * t)) +
                           (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    if (!isClosed) line.push_back(points.back());
    return line;
}

/// Where the segment comes nearest to `point`, from 0 to 1.
template <class Point> float NearestOnSegment(Point point, Point from, Point to) {
    const float squaredLength = Math::SquaredLength(to - from);
    return squaredLength > 0 ? Math::Clamp01(glm::dot(point - from, to - from) / squaredLength) : 0;
}

}
