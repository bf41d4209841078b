/*
 * Merges the distance fields of its parts into one, then wraps a grid around the result.
 * BodyVolume does the merging; Body measures that field along the axes and moves each grid point
 * onto its skin. Both rely on the checks in OnFieldsChanged.
 */
#include "engine/Render/Shapes/Solids/Blend.h"

#include "engine/Render/Shapes/Curves.h"

#include <array>

namespace Engine::Shapes {

ENGINE_TYPE(Blend, Shape);

void Blend::Describe(TypeBuilder<Blend>& type) {
    type.Field("parts", &Blend::parts).Field("melt", &Blend::melt);
}

void Blend::OnFieldsChanged() {
    const auto hasBody = [](const auto& part) { return part && part->Volume(); };
    // Comes first because BodyVolume uses each part without a check. An empty list passes here but
    // fails the last test, where the distance stays at the largest float.
    if (!std::ranges::all_of(parts, hasBody)) throw DataError("every part of a blend must be a solid");
    if (melt <= 0) throw DataError("a blend's melt must be above zero");
    if (BodyVolume()(Vec3(0)) >= 0) throw DataError("a blend's origin must lie inside its parts");
}

Surface Blend::Body(float detail) const {
    // A ball, stretched to the same proportions, is shrunk onto the skin.
    const DistanceField volume = BodyVolume();
    Vec3 radii;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 along = glm::mat3(1)[axis];
        radii[axis] = glm::distance(SkinTowards(along, volume), SkinTowards(-along, volume)) / 2;
    }
    const size_t rows = 2 * QuarterSegments(std::max({radii.x, radii.y, radii.z}), detail);

    const auto onSkin = [&](Vec2 around, Vec2 fromPole) {
        const Vec3 position = SkinTowards(glm::normalize(Vec3(around.y, fromPole.x, around.x) * radii), volume);
        return Vertex{position, SkinNormal(position, volume)};
    };
    // Each row of a pole is all the one point.
    const std::array poles{onSkin(Vec2(0), OnCircle(0, 2 * rows)), onSkin(Vec2(0), OnCircle(rows, 2 * rows))};
    Surface surface;
    surface.AddGrid(2 * rows + 1, rows + 1, [&](size_t column, size_t row) {
        if (row % rows == 0) return poles[row / rows];
        const Vec2 fromPole = OnCircle(row, 2 * rows);
        return onSkin(OnCircle(column, 2 * rows) * fromPole.y, fromPole);
    });
    return surface;
}

DistanceField Blend::BodyVolume() const {
    std::vector<DistanceField> volumes;
    for (const auto& part : parts) volumes.push_back(part->Volume());
    return [volumes = std::move(volumes), melt = melt](Vec3 point) {
        float nearest = std::numeric_limits<float>::max();
        for (const DistanceField& volume : volumes) {
            const float distance = volume(point);
            // Parts whose distances differ by less than `melt` push the skin outwards, by melt / 4
            // where they are equal. The first part meets the largest float, so it is taken as it
            // is.
            const float overlap = std::max(melt - std::abs(distance - nearest), 0.0f);
            nearest = std::min(nearest, distance) - overlap * overlap / (4 * melt);
        }
        return nearest;
    };
}

}
