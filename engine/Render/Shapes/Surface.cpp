#include "engine/Render/Shapes/Surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace Engine::Shapes {

namespace {

Vertex PointBetween(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), Math::Normalized(glm::mix(a.normal, b.normal, t)),
            Color::Lerp(a.color, b.color, t)};
}

/// What is worked out for each point, once, where the same point has the same bytes: a point is floats alone, without
/// padding. Many triangles meet at a point, and each asks for the same.
template <class Point, class Result> class PerPoint {
public:
    static_assert(sizeof(Point) % sizeof(uint32_t) == 0);

    /// Room for about `expected` points; it grows if more come.
    explicit PerPoint(size_t expected) : _slots(std::bit_ceil(std::max<size_t>(2 * expected, 16)), Free) {}

    /// What `work` gives for the point, called the first time that the point comes.
    template <class Work> Result Of(const Point& point, Work&& work) {
        uint32_t& slot = SlotOf(point);
        if (slot != Free) return _results[slot];
        slot = static_cast<uint32_t>(_points.size());
        _points.push_back(point);
        _results.push_back(work());
        if (2 * _points.size() > _slots.size()) Grow();
        return _results.back();
    }

private:
    static constexpr uint32_t Free = std::numeric_limits<uint32_t>::max();

    /// The point's slot, or the free one where it would go. Its first three numbers are its place, or the place of
    /// its first end, which points that differ seldom share: only they are hashed.
    uint32_t& SlotOf(const Point& point) {
        static_assert(sizeof(Point) >= sizeof(Vec3));
        std::array<uint32_t, 3> place;
        std::memcpy(place.data(), &point, sizeof place);
        uint64_t hash = 0;
        for (const uint32_t word : place) hash = (hash ^ word) * 0x9e3779b97f4a7c15u;
        const size_t mask = _slots.size() - 1;
        for (size_t slot = (hash ^ (hash >> 29)) & mask;; slot = (slot + 1) & mask)
            if (_slots[slot] == Free || std::memcmp(&_points[_slots[slot]], &point, sizeof point) == 0)
                return _slots[slot];
    }

    void Grow() {
        _slots.assign(2 * _slots.size(), Free);
        for (size_t i = 0; i < _points.size(); ++i) SlotOf(_points[i]) = static_cast<uint32_t>(i);
    }

    std::vector<uint32_t> _slots; ///< Indices into the points, at least half of them free.
    std::vector<Point> _points;
    std::vector<Result> _results;
};

/// -1 inside the volume, 1 outside, and 0 so near its skin that a cut would leave only a sliver.
int SideOf(const Vertex& point, const DistanceField& volume) {
    constexpr float Sliver = 2e-4f;
    const float distance = volume(point.position);
    return (distance > Sliver) - (distance < -Sliver);
}

/// Searching from the inner end gives both triangles of an edge the very same point.
Vertex SkinCrossing(const Vertex& inner, const Vertex& outer, const DistanceField& volume) {
    float low = 0;
    float high = 1;
    for (int step = 0; step < 8; ++step) {
        const float middle = (low + high) / 2;
        (volume(glm::mix(inner.position, outer.position, middle)) < 0 ? low : high) = middle;
    }
    const float below = volume(glm::mix(inner.position, outer.position, low));
    const float above = volume(glm::mix(inner.position, outer.position, high));
    return PointBetween(inner, outer, Math::Lerp(low, high, Math::InverseLerp(below, above, 0)));
}

}

void Surface::Add(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec3 front = glm::cross(b.position - a.position, c.position - a.position);
    if (Math::SquaredLength(front) < 1e-13f) return;
    const bool isFacingOut = glm::dot(front, a.normal + b.normal + c.normal) >= 0;
    _triangles.push_back(isFacingOut ? Triangle{a, b, c} : Triangle{a, c, b});
}

void Surface::AddGrid(size_t columns, size_t rows, const std::function<Vertex(size_t, size_t)>& pointAt) {
    std::vector<Vertex> points;
    for (size_t row = 0; row < rows; ++row)
        for (size_t column = 0; column < columns; ++column) points.push_back(pointAt(column, row));

    for (size_t row = 1; row < rows; ++row) {
        for (size_t column = 1; column < columns; ++column) {
            const Vertex* below = &points[(row - 1) * columns + column - 1];
            const Vertex* above = below + columns;
            // The diagonals turn round halfway, so that the halves of a shape mirror each other.
            const size_t first = (2 * column < columns) == (2 * row < rows) ? 1 : 0;
            Add(below[0], below[1], above[1 - first]);
            Add(below[first], above[0], above[1]);
        }
    }
}

void Surface::Append(const Surface& other) {
    MakeRoomFor(other._triangles.size());
    _triangles.insert(_triangles.end(), other._triangles.begin(), other._triangles.end());
}

void Surface::Append(Surface&& other) {
    if (_triangles.empty()) return std::swap(_triangles, other._triangles);
    Append(other);
}

void Surface::Append(const Surface& other, const Mat4& placement) {
    const size_t first = _triangles.size();
    Append(other);
    PlaceFrom(first, placement);
}

void Surface::Place(const Mat4& placement) {
    PlaceFrom(0, placement);
}

void Surface::PlaceFrom(size_t first, const Mat4& placement) {
    const glm::mat3 normalMatrix = NormalMatrix(placement);
    const bool isMirrored = IsMirroring(placement);
    for (auto triangle = _triangles.begin() + static_cast<ptrdiff_t>(first); triangle != _triangles.end(); ++triangle) {
        for (Vertex& point : *triangle) {
            point.position = Vec3(placement * Vec4(point.position, 1));
            point.normal = Math::Normalized(normalMatrix * point.normal);
        }
        if (isMirrored) std::swap((*triangle)[1], (*triangle)[2]);
    }
}

void Surface::ForEachPoint(const std::function<void(Vertex&)>& change) {
    for (Triangle& triangle : _triangles)
        for (Vertex& point : triangle) change(point);
}

void Surface::ForEachPoint(const DistanceField& volume, const std::function<void(Vertex&, float distance)>& change) {
    PerPoint<Vec3, float> distances(_triangles.size());
    for (Triangle& triangle : _triangles)
        for (Vertex& point : triangle)
            change(point, distances.Of(point.position, [&] { return volume(point.position); }));
}

void Surface::Refine(const DistanceField& volume, float grain) {
    // Whether an edge is halved depends on that edge alone, so neighbours agree and no crack opens between them.
    const auto isCoarse = [&](const Vertex& from, const Vertex& to) {
        const float length = glm::distance(from.position, to.position);
        return length > grain && std::abs(volume((from.position + to.position) / 2.0f)) < length / 2;
    };
    constexpr int MostPasses = 8;
    for (int pass = 0; pass < MostPasses; ++pass) {
        const std::vector<Triangle> before = std::exchange(_triangles, {});
        for (const auto& [a, b, c] : before) AddDivided({a, b, c}, {isCoarse(a, b), isCoarse(b, c), isCoarse(c, a)});
        if (_triangles.size() == before.size()) return;
    }
}

void Surface::AddDivided(const Triangle& triangle, std::array<bool, 3> isHalved) {
    const auto lengthIfHalved = [&](size_t edge) {
        return isHalved[edge] ? glm::distance(triangle[edge].position, triangle[(edge + 1) % 3].position) : 0;
    };
    const size_t edge = std::ranges::max(std::array<size_t, 3>{0, 1, 2}, {}, lengthIfHalved);
    if (!isHalved[edge]) return _triangles.push_back(triangle);

    const size_t next = (edge + 1) % 3;
    const size_t opposite = (edge + 2) % 3;
    const Vertex middle = PointBetween(triangle[edge], triangle[next], 0.5f);
    AddDivided({triangle[edge], middle, triangle[opposite]}, {false, false, isHalved[opposite]});
    AddDivided({middle, triangle[next], triangle[opposite]}, {false, isHalved[next], false});
}

Surface Surface::TakeInside(const DistanceField& volume) {
    PerPoint<Vec3, int> sideOfPoint(_triangles.size());
    const auto sideOf = [&](const Vertex& point) {
        return sideOfPoint.Of(point.position, [&] { return SideOf(point, volume); });
    };
    // Each edge that is cut is cut again for the triangle on its other side.
    PerPoint<std::array<Vertex, 2>, Vertex> crossingOfEdge(0);
    const auto crossing = [&](const Vertex& inner, const Vertex& outer) {
        return crossingOfEdge.Of({inner, outer}, [&] { return SkinCrossing(inner, outer, volume); });
    };

    Surface inside;
    for (const Triangle& triangle : std::exchange(_triangles, {})) {
        const std::array sides{sideOf(triangle[0]), sideOf(triangle[1]), sideOf(triangle[2])};
        const auto [innermost, outermost] = std::ranges::minmax(sides);
        if (innermost == 0 && outermost == 0) {
            // A triangle that lies along the skin, as a tile's does under paint of the tile's own size, is on the side
            // of its middle.
            const Vec3 middle = (triangle[0].position + triangle[1].position + triangle[2].position) / 3.0f;
            (volume(middle) < 0 ? inside : *this)._triangles.push_back(triangle);
            continue;
        }
        if (innermost >= 0 || outermost <= 0) {
            (innermost >= 0 ? *this : inside)._triangles.push_back(triangle);
            continue;
        }

        std::vector<Vertex> inner;
        std::vector<Vertex> outer;
        for (size_t corner = 0; corner < 3; ++corner) {
            const size_t next = (corner + 1) % 3;
            if (sides[corner] <= 0) inner.push_back(triangle[corner]);
            if (sides[corner] >= 0) outer.push_back(triangle[corner]);
            if (sides[corner] * sides[next] >= 0) continue;
            inner.push_back(sides[corner] < 0 ? crossing(triangle[corner], triangle[next])
                                              : crossing(triangle[next], triangle[corner]));
            outer.push_back(inner.back());
        }
        inside.AddFan(inner);
        AddFan(outer);
    }
    return inside;
}

Surface Surface::PressedOnto(const DistanceField& volume, float lift) const {
    // The search along the ray asks the volume a dozen times.
    PerPoint<Vec3, Vertex> pressedPoints(_triangles.size());
    const auto pressed = [&](const Vertex& point) {
        const Vertex onSkin = pressedPoints.Of(point.position, [&] {
            const Vec3 skin = SkinTowards(glm::normalize(point.position), volume);
            const Vec3 normal = SkinNormal(skin, volume);
            return Vertex{skin + normal * lift, normal};
        });
        return Vertex{onSkin.position, onSkin.normal, point.color};
    };
    Surface outer;
    for (const auto& [a, b, c] : _triangles)
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.position) > 0)
            outer.Add(pressed(a), pressed(b), pressed(c));
    return outer;
}

void Surface::MakeRoomFor(size_t more) {
    // Growing by what each piece adds alone would copy all that came before it for every piece.
    const size_t needed = _triangles.size() + more;
    if (needed > _triangles.capacity()) _triangles.reserve(std::max(needed, 2 * _triangles.capacity()));
}

void Surface::AddFan(const std::vector<Vertex>& corners) {
    for (size_t i = 2; i < corners.size(); ++i) _triangles.push_back({corners[0], corners[i - 1], corners[i]});
}

MeshData Surface::ToMeshData() const {
    MeshData data;
    data.indices.reserve(3 * _triangles.size());
    PerPoint<Vertex, uint32_t> indices(_triangles.size());
    for (const Triangle& triangle : _triangles) {
        for (const Vertex& point : triangle) {
            data.indices.push_back(indices.Of(point, [&] {
                data.vertices.push_back(point);
                return static_cast<uint32_t>(data.vertices.size() - 1);
            }));
        }
    }
    // A mesh keeps its data: without the room that growing left.
    data.vertices.shrink_to_fit();
    return data;
}

}
