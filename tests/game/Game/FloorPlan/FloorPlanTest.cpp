/*
 * Builds rooms from text plans and inspects the meshes, colliders and props that come out. Each
 * test spawns a FloorPlan through Build with a small theme written by the fixture, then gathers
 * the renderers or colliders below the room. Geometry is checked triangle by triangle from the
 * mesh data, because what matters is where surfaces lie and not how they were made. A cell is one
 * unit wide and centred on whole coordinates, with the last row of the plan at z 0.
 */
#include "game/Game/FloorPlan/FloorPlan.h"

#include "engine/Core/Text/Text.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "tests/Support/EngineTest.h"

#include <map>

namespace Ostrand::Game {

using namespace Engine;

class FloorPlanTest : public EngineTest {
protected:
    FloorPlanTest() {
        MountGameContent();
        WriteContent("Crate.yaml", "at: [0, 1, 0]");
        WriteContent("Clock.yaml", "at: [0, 0, -0.5]");
        // The wall rises straight to 0.9 and then slopes inwards by 0.1 up to its top at 1. The
        // tests rely on that height, on a floor at 0, and on "C" being a prop that hangs on a
        // wall.
        WriteContent("Plain.yaml", R"(
            type: FloorTheme
            floors: {".": [{type: Model, shapes: [{type: Sheet}]}]}
            wall: [{height: 0}, {height: 0.9}, {inset: 0.1, height: 1}]
            wallProps: {C: {template: Clock}}
        )");
    }

    /// Rows are parted by "|".
    Entity& Build(std::string_view rows, std::string_view legend = "x: {template: Crate}") {
        // The plan sits in a double-quoted YAML string, so each "|" becomes a backslash and an n,
        // which YAML reads as a line break.
        return Spawn(fmt::format("FloorPlan: {{theme: Plain, legend: {{{}}}, plan: \"{}\"}}", legend,
                                 Text::Replace(rows, "|", "\\n")));
    }

    /// Of the highest triangle that faces up over a point.
    static std::optional<float> HeightAt(const Entity& room, Vec2 point) {
        // Stays empty when no triangle covers the point, which callers tell apart from a floor at
        // height 0.
        std::optional<float> height;
        for (const Ref<MeshRenderer>& renderer : room.GetComponentsBelow<MeshRenderer>()) {
            const MeshData& data = renderer->mesh->Data();
            for (size_t first = 0; first < data.indices.size(); first += 3) {
                // The index wraps, so corner(3) is the first corner again and the third side
                // closes the triangle.
                const auto corner = [&](size_t i) { return data.vertices[data.indices[first + i % 3]].position; };
                const auto isInside = [&](size_t i) {
                    // The y part of the cross product depends on x and z alone, so the corner's
                    // height does not matter. It is positive on all three sides only for a
                    // triangle that faces up and holds the point; upright ones give no area, and a
                    // point exactly on a side is left out.
                    return glm::cross(corner(i + 1) - corner(i), Vec3(point.x, 0, point.y) - corner(i)).y > 0;
                };
                // The first corner's height speaks for the whole triangle, which is exact where
                // the triangle is level.
                if (isInside(0) && isInside(1) && isInside(2)) height = std::max(height.value_or(0), corner(0).y);
            }
        }
        return height;
    }
};

TEST_F(FloorPlanTest, WallsStandAndCollideWhereTheyAreDrawn) {
    // With every kind of joint, and long enough for two meshes.
    const std::vector<std::string> rows{"  #####", "###...#", "#...#.#", "#..#..#",
                                        "#.....#", "###...#", "###..##", "#######"};
    const Entity& room = Build(Text::Join(rows, "|"));
    const std::vector<Ref<BoxCollider>> boxes = room.GetComponentsBelow<BoxCollider>();

    for (int z = 0; z < 8; ++z) {
        for (int x = 0; x < 7; ++x) {
            // The first row of the text is the farthest from z 0, so z 0 reads rows[7].
            const char symbol = rows[7 - z][x];
            // One point in each quarter of the cell. The unequal offsets keep the points off the
            // cell's middle lines and diagonals, where a side shared by two triangles would count
            // for neither, and clear of the sloping rim.
            for (const Vec2& offset :
                 {Vec2(0.21f, 0.27f), Vec2(-0.27f, 0.21f), Vec2(-0.21f, -0.27f), Vec2(0.27f, -0.21f)}) {
                const Vec2 point = Vec2(x, z) + offset;
                SCOPED_TRACE(fmt::format("at {}, {}", point.x, point.y));
                EXPECT_EQ(HeightAt(room, point).value_or(-1), symbol == '#' ? 1 : symbol == '.' ? 0 : -1);
                const auto holds = [&](const auto& box) { return box->GetBounds().Contains({point.x, 0.5f, point.y}); };
                // Exactly one box must hold a point in a wall, so this finds overlapping colliders
                // as well as gaps. Points over floor or outside must be in none.
                EXPECT_EQ(std::ranges::count_if(boxes, holds), symbol == '#');
            }
        }
    }
    // The point lies just inside the corner of the wall cell at (3, 4), but the rounding cuts that
    // corner away, so the floor has to reach under it.
    EXPECT_EQ(HeightAt(room, {3.48f, 3.53f}), 0) << "no hole shows beside a rounded corner";
}

/// Of the walls of every section: their triangles, which stand up from the floor or lie on top of them.
std::vector<std::array<Vec3, 3>> WallTriangles(const Entity& room) {
    std::vector<std::array<Vec3, 3>> triangles;
    for (const Ref<MeshRenderer>& renderer : room.GetComponentsBelow<MeshRenderer>()) {
        const MeshData& data = renderer->mesh->Data();
        for (size_t first = 0; first < data.indices.size(); first += 3) {
            const std::array<Vec3, 3> corners{data.vertices[data.indices[first]].position,
                                              data.vertices[data.indices[first + 1]].position,
                                              data.vertices[data.indices[first + 2]].position};
            // Floor triangles have all corners at height 0. One raised corner is enough to keep a
            // wall's side that stands on the floor.
            if (std::ranges::any_of(corners, [](Vec3 corner) { return corner.y > 0; })) triangles.push_back(corners);
        }
    }
    return triangles;
}

TEST_F(FloorPlanTest, ItsWallsMeetWithoutCracks) {
    // Straight walls that run on over both meshes, walls that meet and end, and a thick block.
    const Entity& room = Build("  ###########|###.........#|#.....#.....#|#.....#..####|#..####.....#|#.........#.#|"
                               "#####.....#.#|#.........#.#|#...###.....#|#...###.....#|#...........#|#############");
    // A corner that lies on another triangle's side, between its corners, leaves a crack that shows now and then.
    const std::vector<std::array<Vec3, 3>> triangles = WallTriangles(room);
    // Corners are sorted by the square they lie in, so each side is compared with those nearby and
    // not with every corner of the room.
    std::map<std::pair<int, int>, std::vector<Vec3>> cornersNear;
    const auto place = [](Vec3 point) { return std::pair(Math::FloorToInt(point.x), Math::FloorToInt(point.z)); };
    for (const auto& triangle : triangles)
        for (const Vec3& corner : triangle) cornersNear[place(corner)].push_back(corner);
    for (const auto& triangle : triangles) {
        for (size_t side = 0; side < 3; ++side) {
            const Vec3 from = triangle[side], to = triangle[(side + 1) % 3];
            // Pairs are ordered by x first, so least and most bound x but not z. For (1, 5) and
            // (2, 3), least.second is 5 and most.second is 3, which is why the z loop takes its
            // own minimum and maximum.
            const auto [least, most] = std::minmax({place(from), place(to)});
            // The margin of one square catches corners that lie on the side but were rounded into
            // the neighbouring square.
            for (int x = least.first - 1; x <= most.first + 1; ++x) {
                for (int z = std::min(least.second, most.second) - 1; z <= std::max(least.second, most.second) + 1;
                     ++z) {
                    for (const Vec3& corner : cornersNear[{x, z}]) {
                        // The corner's place along the side, 0 at from and 1 at to. Corners at
                        // either end are shared and allowed; only one strictly between them and
                        // closer than 1e-4 to the line is a crack.
                        const float along = glm::dot(corner - from, to - from) / glm::dot(to - from, to - from);
                        const float away = glm::distance(corner, glm::mix(from, to, along));
                        EXPECT_FALSE(along > 1e-3f && along < 1 - 1e-3f && away < 1e-4f)
                            << fmt::format("({}, {}, {}) on the side from ({}, {}, {}) to ({}, {}, {})", corner.x,
                                           corner.y, corner.z, from.x, from.y, from.z, to.x, to.y, to.z);
                    }
                }
            }
        }
    }
}

TEST_F(FloorPlanTest, AStraightWallsSidesTakeAsManyTrianglesHoweverLongItIs) {
    const auto sides = [&](std::string_view rows) {
        return std::ranges::count_if(WallTriangles(Build(rows)), [](const std::array<Vec3, 3>& triangle) {
            const Vec3 normal = glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]);
            // Leaves out level triangles, whose normals point straight up, since only the sides
            // are compared here. The sloping rim still counts: rising 0.1 over 0.1 gives its
            // normal a y share of about 0.71.
            return std::abs(normal.y) < 0.999f * glm::length(normal);
        });
    };
    EXPECT_EQ(sides("#####|#...#|#...#|#####"), sides("############|#..........#|#..........#|############"));
}

TEST_F(FloorPlanTest, ItsMeshesLetTheirDataGoAndBuildItTheSameAgain) {
    const Entity& room = Build("#####|#...#|#.#.#|#...#|#...#|#...#|#...#|#####");
    const std::vector<Ref<MeshRenderer>> renderers = room.GetComponentsBelow<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const Mesh& mesh = *renderer->mesh;
        EXPECT_EQ(mesh.Version(), 0u) << "a mesh that code gave its data would keep it";
        // Must be a copy: a reference would not keep the old data for comparison once ReleaseData
        // has run.
        const MeshData before = mesh.Data();
        mesh.ReleaseData();
        const MeshData& after = mesh.Data();
        EXPECT_EQ(after.indices, before.indices);
        // Stops here on a mismatch, because the loop below indexes both lists by the old size.
        ASSERT_EQ(after.vertices.size(), before.vertices.size());
        for (size_t i = 0; i < before.vertices.size(); ++i)
            EXPECT_EQ(after.vertices[i].position, before.vertices[i].position);
    }
}

TEST_F(FloorPlanTest, AStraightWallIsOneCollider) {
    // The ring has 16 wall cells but gets one box for each of its four walls.
    EXPECT_EQ(Build("#####|#...#|#...#|#...#|#####").Find("Walls")->GetComponents<BoxCollider>().size(), 4u);
}

TEST_F(FloorPlanTest, PropsStandInTheirCellsAndThoseOnWallsFaceTheRoom) {
    // The crate stands in column 2 at z 2, and its own height of 1 is added to the cell's place.
    // The line break at the end of the plan adds no row, or z would be off by one.
    const Entity& room = Build("####|#.x#|C..#|####|");

    EXPECT_EQ(room.Find("Crate")->GetTransform().Position(), Vec3(2, 1, 2));
    // The clock's offset of -0.5 along z comes out as +0.5 along x, because the prop is turned
    // towards the room on its right. The turn is computed, hence the tolerance.
    EXPECT_LT(glm::distance(room.Find("Clock")->GetTransform().Position(), Vec3(0.5f, 0, 1)), 1e-4f);
    // The cell that carries the clock is still a full wall.
    EXPECT_EQ(HeightAt(room, {0.1f, 1.2f}), 1);
}

TEST_F(FloorPlanTest, ABadPlanIsAnErrorThatSaysWhere) {
    using testing::HasSubstr, testing::ThrowsMessage;
    // Rows and columns in the messages count from 1, starting at the top left. In the second plan
    // the third row is one cell short, so its last floor cell has no wall beside it.
    const std::pair<const char*, const char*> cases[] = {
        {"####|#.?#|#..#|####", "\"?\" in row 2, column 3 of the plan is in neither"},
        {"####|#..#|#..|####", "row 3, column 3 of the plan is open to the outside"},
        {"C##|#.#|###", "row 1, column 1 of the plan belongs on a wall"},
        {"", "no floor"},
    };
    for (const auto& [rows, message] : cases)
        EXPECT_THAT([&] { Build(rows); }, ThrowsMessage<DataError>(AllOf(HasSubstr(message), HasSubstr(".yaml:"))));
    // The plan itself is sound, so only the legend's key of two characters can raise the error.
    EXPECT_THAT([&] { Build("###|#.#|###", "xx: {template: Crate}"); },
                ThrowsMessage<DataError>(HasSubstr("one character")));
}

}
