/*
 * Cleans up a line of points and derives rounded, smoothed and inset lines from it, as well as
 * corners with normals, triangles and signed distances. The constructor turns closed outlines
 * counter-clockwise, and the rest builds on that: edge normals point to the right of travel, so
 * outwards, and a corner that can be cut off turns left. Rounded and Smoothed send their points
 * through the constructor again, while Inset shifts those of a copy.
 */
#include "engine/Render/Shapes/Outline.h"

#include "engine/Render/Shapes/Curves.h"

namespace Engine::Shapes {

namespace {

/// Positive when going from `a` by `b` to `c` turns left.
float LeftTurn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 EdgeNormal(Vec2 from, Vec2 to) {
    return Math::Normalized(Vec2(to.y - from.y, from.x - to.x));
}

// Moving a corner by this moves both of its edges out by one: normals (1, 0) and (0, 1) give (1,
// 1). The floor of 0.1 keeps a needle-sharp corner from shooting away, at about 4.5 at most.
Vec2 MitreOf(Vec2 before, Vec2 after) {
    return (before + after) / std::max(1 + glm::dot(before, after), 0.1f);
}

/// Whether the triangle can be cut off a polygon with these points.
bool IsEar(const std::array<Vec2, 3>& ear, const std::vector<Vec2>& points) {
    // Points that coincide with a corner of the ear do not block it, but others on its edges do.
    const auto isInTheWay = [&](Vec2 point) {
        return std::ranges::find(ear, point) == ear.end() && LeftTurn(ear[0], ear[1], point) >= 0 &&
               LeftTurn(ear[1], ear[2], point) >= 0 && LeftTurn(ear[2], ear[0], point) >= 0;
    };
    return LeftTurn(ear[0], ear[1], ear[2]) >= 0 && std::ranges::none_of(points, isInTheWay);
}

}

Outline::Outline(std::vector<Vec2> points, bool isClosed) : _points(std::move(points)), _isClosed(isClosed) {
    const auto isSame = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    _points.erase(std::unique(_points.begin(), _points.end(), isSame), _points.end());
    if (!isClosed) return;
    if (_points.size() > 1 && isSame(_points.front(), _points.back())) _points.pop_back();

    float area = 0;
    // Twice the signed area, negative when the points run clockwise.
    for (size_t i = 0; i < _points.size(); ++i) area += LeftTurn(Vec2(0), _points[i], After(i));
    if (area < 0) std::ranges::reverse(_points);
}

Outline Outline::Rounded(float reach, float detail) const {
    if (reach <= 0) return *this;
    const size_t steps = std::max<size_t>(2, QuarterSegments(reach, detail));
    std::vector<Vec2> points;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 corner = _points[i];
        if (IsEnd(i)) {
            points.push_back(corner);
            continue;
        }
        // A curve takes at most half of each edge, so that those of neighbouring corners meet but
        // never overlap: with a reach of 0.8, an edge of length 1 is shared at 0.5.
        const Vec2 start = corner + Math::ClampLength((Before(i) - corner) / 2.0f, reach);
        const Vec2 end = corner + Math::ClampLength((After(i) - corner) / 2.0f, reach);
        for (size_t step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            // A quadratic curve pulled towards the corner, which leaves and arrives along the two
            // edges.
            points.push_back(glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t));
        }
    }
    return {std::move(points), _isClosed};
}

Outline Outline::Smoothed(float detail) const {
    return {Spline(_points, std::max(1, Math::RoundToInt(2 * detail)), _isClosed), _isClosed};
}

Outline Outline::Inset(float distance) const {
    Outline inset = *this;
    for (size_t i = 0; i < _points.size(); ++i) {
        const auto [before, after] = NormalsAt(i);
        // The points keep their number and order, so each still matches the one it came from.
        inset._points[i] -= MitreOf(before, after) * distance;
    }
    return inset;
}

std::pair<Vec2, Vec2> Outline::NormalsAt(size_t index) const {
    const Vec2 before = EdgeNormal(Before(index), _points[index]);
    const Vec2 after = EdgeNormal(_points[index], After(index));
    // An end of an open line has one edge, whose normal serves for both sides.
    if (!IsEnd(index)) return {before, after};
    return index == 0 ? std::pair(after, after) : std::pair(before, before);
}

std::vector<Outline::Corner> Outline::Corners() const {
    constexpr float SharpCosine = 0.45f;
    std::vector<Corner> corners;
    for (size_t i = 0; i < _points.size(); ++i) {
        const Vec2 point = _points[i];
        const auto [before, after] = NormalsAt(i);
        const Vec2 mitre = MitreOf(before, after);
        // A turn of more than about 63 degrees stays a crease: the point appears twice, once with
        // the normal of each edge. A square's corners are split, a regular hexagon's are smoothed.
        if (glm::dot(before, after) < SharpCosine) {
            corners.push_back({point, before, mitre});
            corners.push_back({point, after, mitre});
            continue;
        }
        // The longer edge has more say, so that a flat side stays flat beside a rounded corner.
        const Vec2 normal = before * glm::distance(Before(i), point) + after * glm::distance(point, After(i));
        corners.push_back({point, Math::Normalized(normal), mitre});
    }
    // The ring ends on its first corner again. Where that one is a crease, its first copy carries
    // the closing edge's normal, as the end of that edge needs.
    if (_isClosed) corners.push_back(corners.front());
    return corners;
}

std::vector<std::array<Vec2, 3>> Outline::Fill() const {
    std::vector<std::array<Vec2, 3>> triangles;
    Outline rest = *this;
    size_t misses = 0;
    // An outline that crosses itself runs out of ears, and is left partly open.
    for (size_t i = 0; rest._points.size() >= 3 && misses < rest._points.size(); ++i) {
        // After a cut, the next point has moved into this index and is passed over, which spreads
        // the cuts around the outline. A full round of misses ends the loop.
        i %= rest._points.size();
        const std::array ear{rest.Before(i), rest._points[i], rest.After(i)};
        if (!IsEar(ear, rest._points)) {
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        rest._points.erase(rest._points.begin() + static_cast<ptrdiff_t>(i));
        misses = 0;
    }
    return triangles;
}

float Outline::Distance(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    bool isInside = false;
    // An open line has no edge from its last point back to its first.
    for (size_t i = 0; i + (_isClosed ? 0 : 1) < _points.size(); ++i) {
        const Vec2 from = _points[i];
        const Vec2 to = After(i);
        // Counts the edges that cross the point's height to its right; an odd number means inside.
        // The uneven comparison lets a corner at exactly that height count for just one of two
        // rising edges.
        if ((from.y > point.y) != (to.y > point.y) && LeftTurn(from, to, point) * (to.y - from.y) > 0)
            isInside = !isInside;
        nearest = std::min(nearest, glm::distance(point, glm::mix(from, to, NearestOnSegment(point, from, to))));
    }
    return isInside ? -nearest : nearest;
}

}
