#include "engine/Render/Overlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ranges>

namespace Engine {

namespace {

/// The rectangle that a quad whose corners run round it fills, if it is upright and all its colours are solid.
std::optional<Rect> SolidRectangle(std::span<const OverlayVertex, 4> corners) {
    if (std::ranges::any_of(corners, [](const OverlayVertex& corner) { return corner.color.a < 1; })) return {};
    const Vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position, d = corners[3].position;
    const bool isUpright = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                           (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
    if (!isUpright) return {};
    return Rect::FromMinMax(glm::min(a, c), glm::max(a, c));
}

/// Whether every pixel of the quad shows one texel of a texture of that size whole, upright and on the grid of both,
/// or along an axis of alike texels any number of them: then the nearest texel is what filtering would make of it.
/// Within a sixty-fourth of a pixel.
bool IsTexelForPixel(Vec2 textureSize, std::span<const OverlayVertex, 4> corners, glm::bvec2 alike) {
    constexpr float Tolerance = 1.0f / 64;
    const auto isNear = [](float a, float b) { return std::abs(a - b) <= Tolerance; };
    const Vec2 origin = corners[0].position;
    const Vec2 firstTexel = corners[0].uv * textureSize;
    for (const int axis : {0, 1}) {
        if (alike[axis]) continue;
        if (!isNear(origin[axis], std::round(origin[axis])) || !isNear(firstTexel[axis], std::round(firstTexel[axis])))
            return false;
    }
    // The screen counts up from the bottom, a texture down from its top. Along an axis of alike texels the quad may
    // stretch them, but not turn or mirror them.
    return std::ranges::all_of(corners, [&](const OverlayVertex& corner) {
        const Vec2 texels = corner.uv * textureSize - firstTexel;
        const Vec2 wanted(texels.x, -texels.y);
        const Vec2 moved = corner.position - origin;
        return std::ranges::all_of(std::array{0, 1}, [&](int axis) {
            if (!alike[axis]) return isNear(moved[axis], wanted[axis]);
            return isNear(wanted[axis], 0) ? isNear(moved[axis], 0) : moved[axis] * wanted[axis] > 0;
        });
    });
}

Rect BoundsOf(std::span<const OverlayVertex> vertices) {
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const OverlayVertex& vertex : vertices) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    return Rect::FromMinMax(least, most);
}

}

void Overlay::AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                           std::span<const uint32_t> indices, glm::bvec2 alike) {
    if (indices.empty() || (_clip && _clip->IsEmpty())) return;
    const bool isQuad = vertices.size() == 4 && std::ranges::equal(indices, QuadIndices);
    const bool isFilm = dynamic_cast<const RenderTexture*>(texture) != nullptr;
    // A film is drawn at a size that is known only once the whole overlay is (`SampleFilm`).
    const bool isTexelForPixel = isQuad && texture && !texture->repeats && !isFilm &&
                                 IsTexelForPixel(texture->Size(), vertices.first<4>(), alike);
    const Rect bounds = BoundsOf(vertices);
    // The latest batch of the same kind, unless one after it overlaps: then these must be drawn over that one.
    size_t joined = _batches.size();
    for (size_t i = _batches.size(); i-- > _firstOpenBatch;) {
        const Batch& batch = _batches[i];
        if (batch.texture == texture && batch.clip == _clip && batch.isTexelForPixel == isTexelForPixel) {
            joined = i;
            break;
        }
        if (batch.bounds.Overlaps(bounds)) break;
    }
    if (joined == _batches.size())
        _batches.push_back({texture, _clip, isTexelForPixel, static_cast<uint32_t>(_indices.size()), 0, bounds});
    Batch& batch = _batches[joined];
    const uint32_t firstIndex = batch.firstIndex + batch.indexCount;
    const auto count = static_cast<uint32_t>(indices.size());
    batch.indexCount += count;
    batch.bounds = batch.bounds.Union(bounds);
    for (Batch& later : std::span(_batches).subspan(joined + 1)) later.firstIndex += count;
    const auto firstVertex = static_cast<uint32_t>(_vertices.size());
    _indices.insert(_indices.begin() + firstIndex, count, 0);
    std::ranges::transform(indices, _indices.begin() + firstIndex, [&](uint32_t index) { return firstVertex + index; });
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());

    if ((!texture || isFilm) && isQuad) {
        if (const std::optional<Rect> rect = SolidRectangle(vertices.first<4>())) {
            _covers.push_back({_clip ? rect->Intersection(*_clip) : *rect, texture, firstIndex});
            _firstOpenBatch = joined;
        }
    }
}

void Overlay::SampleFilm(const RenderTexture& film, glm::ivec2 drawnSize) {
    for (Batch& batch : _batches) {
        if (batch.texture != &film || batch.indexCount % QuadIndices.size() != 0) continue;
        const auto indices = std::span(_indices).subspan(batch.firstIndex, batch.indexCount);
        bool isExact = true;
        for (size_t i = 0; isExact && i < indices.size(); i += QuadIndices.size()) {
            const uint32_t first = indices[i];
            const bool isQuad =
                std::ranges::equal(indices.subspan(i, QuadIndices.size()),
                                   QuadIndices | std::views::transform([&](uint32_t n) { return first + n; }));
            isExact =
                isQuad && IsTexelForPixel(drawnSize, std::span(_vertices).subspan(first).first<4>(), glm::bvec2(false));
        }
        batch.isTexelForPixel = isExact;
    }
}

void Overlay::AddQuad(const Texture* texture, const std::array<OverlayVertex, 4>& corners, glm::bvec2 alike) {
    AddTriangles(texture, corners, QuadIndices, alike);
}

void Overlay::Clear() {
    _clip.reset();
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _covers.clear();
    _firstOpenBatch = 0;
}

}
