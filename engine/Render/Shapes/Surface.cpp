#include "engine/Render/Shapes/Surface.h"

#include <unordered_map>

namespace Engine::Shapes {

namespace {

Vertex PointBetween(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), Math::Normalized(glm::mix(a.normal, b.normal, t)),
            Color::Lerp(a.color, b.color, t)};
}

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
    _triangles.insert(_triangles.end(), other._triangles.begin(), other._triangles.end());
}

void Surface::Append(const Surface& other, const Mat4& placement) {
    const glm::mat3 normalMatrix = NormalMatrix(placement);
    const bool isMirrored = IsMirroring(placement);
    for (Triangle triangle : other._triangles) {
        for (Vertex& point : triangle) {
            point.position = Vec3(placement * Vec4(point.position, 1));
            point.normal = Math::Normalized(normalMatrix * point.normal);
        }
        if (isMirrored) std::swap(triangle[1], triangle[2]);
        _triangles.push_back(triangle);
    }
}

void Surface::ForEachPoint(const std::function<void(Vertex&)>& change) {
    for (Triangle& triangle : _triangles)
        for (Vertex& point : triangle) change(point);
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
    Surface inside;
    for (const Triangle& triangle : std::exchange(_triangles, {})) {
        const std::array sides{SideOf(triangle[0], volume), SideOf(triangle[1], volume), SideOf(triangle[2], volume)};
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
            inner.push_back(sides[corner] < 0 ? SkinCrossing(triangle[corner], triangle[next], volume)
                                              : SkinCrossing(triangle[next], triangle[corner], volume));
            outer.push_back(inner.back());
        }
        inside.AddFan(inner);
        AddFan(outer);
    }
    return inside;
}

Surface Surface::PressedOnto(const DistanceField& volume, float lift) const {
    const auto pressed = [&](const Vertex& point) {
        const Vec3 skin = SkinTowards(glm::normalize(point.position), volume);
        const Vec3 normal = SkinNormal(skin, volume);
        return Vertex{skin + normal * lift, normal, point.color};
    };
    Surface outer;
    for (const auto& [a, b, c] : _triangles)
        if (glm::dot(glm::cross(b.position - a.position, c.position - a.position), a.position) > 0)
            outer.Add(pressed(a), pressed(b), pressed(c));
    return outer;
}

void Surface::AddFan(const std::vector<Vertex>& corners) {
    for (size_t i = 2; i < corners.size(); ++i) _triangles.push_back({corners[0], corners[i - 1], corners[i]});
}

MeshData Surface::ToMeshData() const {
    MeshData data;
    data.indices.reserve(3 * _triangles.size());
    std::unordered_map<std::string_view, uint32_t> indexByBytes(_triangles.size());
    for (const Triangle& triangle : _triangles) {
        for (const Vertex& point : triangle) {
            const std::string_view bytes(reinterpret_cast<const char*>(&point), sizeof point);
            const auto [entry, isNew] = indexByBytes.try_emplace(bytes, data.vertices.size());
            if (isNew) data.vertices.push_back(point);
            data.indices.push_back(entry->second);
        }
    }
    // A mesh keeps its data: without the room that growing left.
    data.vertices.shrink_to_fit();
    return data;
}

}
