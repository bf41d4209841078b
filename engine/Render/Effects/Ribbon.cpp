/*
 * Builds the mesh of a strip through a row of knots. Lanes splits the width into lines of colour,
 * once per call; DrawThrough then lays one vertex per lane at each knot and joins them by quads to
 * the knot before. The caller chooses the knots, whose `along` picks the width, colour and texture
 * position.
 */
#include "engine/Render/Effects/Ribbon.h"

#include "engine/Render/Drawables/DrawList.h"
#include "engine/Render/Drawables/SoftShapes.h"
#include "engine/Render/Effects/Keys.h"

namespace Engine {

ENGINE_TYPE(Ribbon, Drawable);

void Ribbon::Describe(TypeBuilder<Ribbon>& type) {
    type.Field("width", &Ribbon::width)
        .Field("color", &Ribbon::color)
        .Field("widthAlong", &Ribbon::widthAlong)
        .Field("colorAlong", &Ribbon::colorAlong)
        .Field("colorAcross", &Ribbon::colorAcross)
        .Field("softness", &Ribbon::softness)
        .Field("facing", &Ribbon::facing)
        .Field("material", &Ribbon::material);
}

void Ribbon::DrawThrough(std::span<const Knot> knots, DrawList& list) const {
    if (knots.size() < 2) return;
    const std::vector<Lane> lanes = Lanes();
    const auto laneCount = static_cast<uint32_t>(lanes.size());

    list.AddLoose(material ? *material : SoftShapes::BlendedMaterial(), [&](MeshData& data) {
        for (size_t i = 0; i < knots.size(); ++i) {
            const auto [position, along] = knots[i];
            // Runs from the knot before to the knot after, which smooths bends; at either end the
            // knot itself stands in for the missing neighbour.
            const Vec3 ahead = knots[std::min(i + 1, knots.size() - 1)].position - knots[i > 0 ? i - 1 : 0].position;
            const Vec3 normal = facing == EFacing::Up ? Axis::Up : Math::Normalized(list.EyePosition() - position);
            const Vec3 right = Math::Normalized(glm::cross(normal, ahead)) * width / 2.0f;
            const float widthHere = SampleKeys(widthAlong, along, 1.0f);
            const Color colorHere = color * SampleKeys(colorAlong, along, Color());

            for (const Lane& lane : lanes) {
                const uint32_t corner = data.AddVertex({position + right * widthHere * lane.across, normal,
                                                        colorHere * lane.color, Vec2(along, (lane.across + 1) / 2)});
                // Counting from vertex 0 with 4 lanes, the second knot's second vertex is 5 and
                // its quad is 0, 4, 5, 1. This needs the same lanes at each knot.
                if (i > 0 && &lane != &lanes.front())
                    data.AddQuad(corner - laneCount - 1, corner - 1, corner, corner - laneCount);
            }
        }
    });
}

std::vector<Ribbon::Lane> Ribbon::Lanes() const {
    const float solid = 1 - Math::Clamp01(softness);
    const size_t count = std::max<size_t>(colorAcross.size(), 2);
    std::vector<Lane> lanes;
    // With a softness of 0.3 and no colours across, lanes lie at -0.7 and 0.7, and clear ones
    // follow at -1 and 1. Having at least two keeps the divisor above zero.
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count - 1);
        lanes.push_back({Math::Lerp(-solid, solid, t), SampleKeys(colorAcross, t, Color())});
    }
    if (solid == 1) return lanes;
    lanes.insert(lanes.begin(), {-1, lanes.front().color.WithAlpha(0)});
    lanes.push_back({1, lanes.back().color.WithAlpha(0)});
    return lanes;
}

}
