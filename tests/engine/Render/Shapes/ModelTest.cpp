/*
 * Loads models from short YAML snippets and measures the geometry that comes out. Load writes a
 * snippet to a content file and loads it; VolumeOf and AreaOf reduce the triangles of the composed
 * surface to one number, which is compared with the value from plain geometry. Other tests look at
 * the mesh data itself, at its lighter forms and at the errors that bad shapes raise while
 * loading.
 */
#include "engine/Render/Shapes/Model.h"

#include "tests/Support/EngineTest.h"

#include <algorithm>
#include <cstring>

namespace Engine {

class ModelTest : public EngineTest {
protected:
    // Each call writes under a new number, so models loaded in one test never share a path.
    // `shapes` is the inside of a YAML list and may hold several shapes.
    const Model& Load(std::string_view shapes) {
        const std::string path = fmt::format("Model{}", ++_count);
        WriteContent(path + ".yaml", fmt::format("{{type: Model, detail: 4, shapes: [{}]}}", shapes));
        return Content::Load<Model>(path);
    }

    /// Right only for a closed surface whose triangles all face out.
    static float VolumeOf(const Model& model) {
        float volume = 0;
        const Shapes::Surface surface = model.Compose();
        // Measured from far off, so that a hole anywhere shows.
        const Vec3 apex(3, 4, 5);
        // Each triangle adds the signed volume of the tetrahedron between it and the apex,
        // negative where it faces the apex. For a unit cube round the origin, the faces at x = 0.5
        // and x = -0.5 give -2.5 / 3 and 3.5 / 3, together 1/3, and the three axes make 1.
        for (const auto& [a, b, c] : surface.Triangles())
            volume += glm::dot(a.position - apex, glm::cross(b.position - a.position, c.position - a.position)) / 6;
        return volume;
    }

    static float VolumeOf(const MeshData& data) {
        float volume = 0;
        const Vec3 apex(3, 4, 5);
        // Adding to i, rather than subtracting from the size, keeps empty data from wrapping round
        // below zero.
        for (size_t i = 0; i + 3 <= data.indices.size(); i += 3) {
            const Vec3 a = data.vertices[data.indices[i]].position, b = data.vertices[data.indices[i + 1]].position,
                       c = data.vertices[data.indices[i + 2]].position;
            volume += glm::dot(a - apex, glm::cross(b - a, c - a)) / 6;
        }
        return volume;
    }

    static float AreaOf(const Model& model, Color color) {
        float area = 0;
        const Shapes::Surface surface = model.Compose();
        // A triangle that blends into another colour adds nothing, as all three corners must match
        // exactly.
        for (const auto& [a, b, c] : surface.Triangles())
            if (a.color == color && b.color == color && c.color == color)
                area += glm::length(glm::cross(b.position - a.position, c.position - a.position)) / 2;
        return area;
    }

private:
    int _count = 0;
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwards) {
    constexpr float Pi = Math::Pi;
    // Sizes are whole widths: an Ellipsoid of 2, 1, 4 has radii 1, 0.5, 2. Rounding a Box of 2 by
    // 5 stops at a ball of radius 1. The Capsule's height takes in its caps: a cylinder of length
    // 1 and a ball, Pi + 4 Pi / 3. The Lathe is 2 Pi less a hollow of 0.25 Pi. The scaled Box has
    // volume 2, times two by the mirror and three by the repeat.
    const std::pair<const char*, float> cases[] = {
        {"{type: Box, size: [1, 2, 3]}", 6},
        {"{type: Box, size: 2, round: 5}", 4 * Pi / 3},
        {"{type: Ellipsoid, size: [2, 1, 4]}", 4 * Pi / 3},
        {"{type: Cylinder, radius: 1, topRadius: 0, height: 3}", Pi},
        {"{type: Capsule, radius: 1, height: 3}", 7 * Pi / 3},
        {"{type: Torus, radius: 2, thickness: 1}", Pi * Pi},
        {"{type: Lathe, points: [[0, 0], [1, 0], [1, 2], [0.5, 2], [0.5, 1], [0, 1]]}", 1.75f * Pi},
        {"{type: Extrusion, depth: 2, points: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]}", 6},
        {"{type: Extrusion, depth: 1, bevel: 0.02, round: 0.05, points: [[0, 0], [2, 0], [2, 2], [0, 2]]}", 4},
        {"{type: Tube, radius: 1, points: [[0, 0, 0], [0, 0.4, 0], [0, 1, 0]]}", 7 * Pi / 3},
        {"{type: Blend, melt: 0.01, parts: [{type: Ellipsoid, size: 2}, {type: Ellipsoid}]}", 4 * Pi / 3},
        {"{type: Box, at: [2, 0, 0], scale: [1, -2, 1], mirror: true, repeat: {count: 3, move: [0, 0, 2]}}", 12},
        {"{type: Box, paint: [{type: Ellipsoid, at: 0.4, color: '#F00', grain: 0.2}]}", 1},
        {"{type: Box}, {color: '#00000000', shapes: [{type: Box, color: '#F00'}]}", 1},
    };
    for (const auto& [shapes, volume] : cases) EXPECT_NEAR(VolumeOf(Load(shapes)), volume, volume * 0.02f) << shapes;
}

TEST_F(ModelTest, PaintCoversJustWhatLiesInsideIt) {
    // The Sheet runs from -2 to 2 both ways, an area of 16. The first Box covers x from 0.5 to
    // 3.5, of which 1.5 lies on the sheet, and 1.5 * 4 is 6. The mirrored group leaves a strip 0.5
    // wide at either edge. The eraser takes z from 1 to 2, which leaves 12.
    const std::pair<const char*, float> cases[] = {
        {"{type: Box, color: '#F00', at: [2, 0, 0], size: [3, 1, 9]}", 6},
        {"{type: Cylinder, color: '#F00', at: [0.3, 0, -0.9], radius: 0.5, grain: 0.2}", Math::Pi / 4},
        {"{color: '#F00', at: [2, 0, 0], mirror: true, shapes: [{type: Box, size: [1, 1, 9]}]}", 4},
        {"{type: Box, color: '#F00', size: 9}, {type: Box, erase: true, at: [0, 0, 2], size: [9, 1, 2]}", 12},
        {"{type: Box, color: '#FF000000', size: 9}", 0},
        // Every corner lies on the paint's skin: the middle decides.
        {"{type: Box, color: '#F00', size: [4, 1, 4]}", 16},
        {"{type: Box, color: '#F00', at: [4, 0, 0], size: [4, 1, 4]}", 0},
    };
    for (const auto& [paint, area] : cases) {
        const Model& model = Load(fmt::format("{{type: Sheet, size: 4, paint: [{}]}}", paint));
        EXPECT_NEAR(AreaOf(model, {1, 0, 0}), area, 0.01f) << paint;
    }
}

TEST_F(ModelTest, ADecalLiesJustAboveTheSkinOfItsShape) {
    const Model& model = Load("{type: Ellipsoid, at: [5, 0, 0], size: 2, "
                              "decals: [{type: Ellipsoid, color: '#F00', at: [0, 1.5, 0], size: 0.3}]}");

    // A radius of 0.15 at 1.5 from the centre comes to 0.1 on the ball's skin at 1, hence the area
    // of a disc of radius 0.1.
    EXPECT_NEAR(AreaOf(model, {1, 0, 0}), Math::Pi * 0.01f, 0.002f);
    for (const Vertex& vertex : model.Data().vertices) {
        if (vertex.color != Color{1, 0, 0}) continue;
        EXPECT_NEAR(glm::distance(vertex.position, Vec3(5, 0, 0)), 1.005f, 0.004f);
    }
}

TEST_F(ModelTest, ALighterModelKeepsItsShapeWithFewerTriangles) {
    const Model& model = Load("{type: Ellipsoid, size: [2, 1, 4]}");
    const size_t whole = model.Data().indices.size();
    EXPECT_EQ(&model.LighterFor(1), &model);
    EXPECT_EQ(&model.LighterFor(0.6f), &model) << "too little to gain";

    size_t previous = whole;
    for (const float share : {0.5f, 0.25f, 0.05f}) {
        const Mesh& lighter = model.LighterFor(share);
        EXPECT_LT(lighter.Data().indices.size(), previous) << share;
        EXPECT_NEAR(VolumeOf(lighter.Data()), 4 * Math::Pi / 3, 0.15f) << share;
        EXPECT_EQ(&model.LighterFor(share), &lighter) << "built once";
        previous = lighter.Data().indices.size();
    }
    EXPECT_LE(model.LighterFor(0.25f).Data().indices.size(), whole / 3) << "half the segments each way at a quarter";
    // Segments go by the root of the share: 0.25 gives half of them, and 0.05 would give 0.22,
    // which the floor of a quarter lifts. A share of 0 meets the same floor.
    EXPECT_EQ(&model.LighterFor(0), &model.LighterFor(0.05f)) << "a quarter of the detail at the least";

    WriteContent("Changed.yaml", "{type: Model, shapes: [{type: Ellipsoid}]}");
    Model& changed = Content::Load<Model>("Changed");
    changed.Edit([](MeshData& data) { data.indices.resize(3); });
    EXPECT_EQ(&changed.LighterFor(0.25f), &changed) << "data that code set has no lighter form";
}

TEST_F(ModelTest, TheMeshHasEachPointOnceInTheOrderThatTheyFirstCome) {
    for (const char* shapes : {
             "{type: Box, size: [1, 2, 3]}",
             "{type: Ellipsoid, size: 2, decals: [{type: Ellipsoid, color: '#F00', at: [0, 1.5, 0], size: 0.3}]}",
             "{type: Sheet, size: 4, paint: [{type: Cylinder, color: '#F00', radius: 0.5, grain: 0.2, soft: 0.1}]}",
         }) {
        const Model& model = Load(shapes);
        std::vector<Vertex> points;
        std::vector<uint32_t> indices;
        const Shapes::Surface surface = model.Compose();
        for (const Shapes::Surface::Triangle& triangle : surface.Triangles()) {
            for (const Vertex& corner : triangle) {
                const auto same = [&](const Vertex& point) { return std::memcmp(&point, &corner, sizeof point) == 0; };
                const auto found = std::ranges::find_if(points, same);
                // For a new point, found is the end, so the difference is the index that push_back
                // is about to give it. It is taken first, as push_back may invalidate found.
                indices.push_back(static_cast<uint32_t>(found - points.begin()));
                if (found == points.end()) points.push_back(corner);
            }
        }
        const MeshData& data = model.Data();
        EXPECT_EQ(data.indices, indices) << shapes;
        // Has to end the test on a mismatch, since memcmp below reads points.size() vertices from
        // both sides.
        ASSERT_EQ(data.vertices.size(), points.size()) << shapes;
        EXPECT_EQ(std::memcmp(data.vertices.data(), points.data(), points.size() * sizeof(Vertex)), 0) << shapes;
    }
}

TEST_F(ModelTest, AShapeThatCannotBeBuiltIsAnErrorWhenLoaded) {
    for (const char* shapes : {
             "{type: Lathe, points: [[1, 1]]}",
             "{type: Extrusion, points: [[0, 0], [1, 1]]}",
             "{type: Tube, points: [0, 1], radii: [1]}",
             "{type: Tube, points: [1, 1]}",
             "{type: Ellipsoid, size: [1, 0, 1]}",
             "{type: Blend, parts: [{type: Box, at: 5}]}",
             "{type: Blend, parts: [{shapes: []}]}",
         })
        EXPECT_THROW(Load(shapes), DataError) << shapes;
}

}
