/*
 * Checks a drawn plan, then builds it as child entities. `OnFieldsChanged` rejects what the
 * building steps cannot handle, and `OnCreate` adds mesh sections, colliders and props from one
 * grid. The mesh data is not made there: each section refers back to this component and calls
 * `BuildSection`, which reads the plan and theme again, so both must still be there and unchanged
 * in meaning.
 */
#include "game/Game/FloorPlan/FloorPlan.h"

#include "engine/Physics/BoxCollider.h"
#include "engine/Render/Drawables/MeshRenderer.h"
#include "game/Game/FloorPlan/FloorBuilder.h"
#include "game/Game/FloorPlan/WallBuilder.h"

namespace Ostrand::Game {

using namespace Engine;

namespace {

/// Short enough that most of a long level is out of view, and so not drawn.
constexpr int RowsPerMesh = 6;
/// Taller than any wall looks, so that nothing sees or is thrown over one.
constexpr float WallColliderHeight = 3;

void AddPlanCollider(Entity& entity, const FloorGrid::Block& block, float bottom, float top) {
    // Cells are centred on whole numbers, so a block reaches half a unit further on each side: x
    // from 2 to 4 spans 1.5 to 4.5.
    const Bounds bounds{Vec3(block.min.x, bottom, block.min.y) - Vec3(0.5f, 0, 0.5f),
                        Vec3(block.max.x, top, block.max.y) + Vec3(0.5f, 0, 0.5f)};
    entity.AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.SetCenter(bounds.Center());
        box.SetSize(bounds.Size());
    });
}

}

ENGINE_TYPE(FloorPlan, Component);

void FloorPlan::Describe(TypeBuilder<FloorPlan>& type) {
    type.Field("theme", &FloorPlan::theme).Field("plan", &FloorPlan::plan).Field("legend", &FloorPlan::legend);
}

void FloorPlan::OnFieldsChanged() {
    if (!theme) throw DataError("a floor plan needs a theme");
    // Must come before `Grid`, which joins the theme's wall symbols into one string and so needs
    // each to be a single character.
    CheckSymbols();
    const FloorGrid grid = Grid();
    const std::vector<Cell> cells = grid.Cells();
    // An empty plan has no cells and is turned down here too.
    if (std::ranges::none_of(cells, [&](Cell cell) { return grid.IsFloor(cell); }))
        throw DataError("the plan has no floor");
    for (const Cell& cell : cells) CheckCell(grid, cell);
}

void FloorPlan::CheckSymbols() const {
    const auto check = [](const auto& entries) {
        for (const auto& [symbol, meaning] : entries)
            if (symbol.size() != 1 || symbol == "#" || symbol == " ")
                throw DataError(fmt::format("\"{}\" cannot stand in a plan: take one character, not \"#\"", symbol));
    };
    check(legend);
    check(theme->floors);
    check(theme->props);
    check(theme->wallProps);
}

void FloorPlan::CheckCell(const FloorGrid& grid, Cell cell) const {
    const char symbol = grid.SymbolAt(cell);
    if (symbol == ' ' || symbol == '#') return;
    const auto fail = [&](std::string_view problem) {
        // Rows are reported as drawn, from the top and from 1: in a plan of 10 rows, cell (4, 7)
        // is row 3, column 5.
        throw DataError(fmt::format("\"{}\" in row {}, column {} of the plan {}", symbol, grid.Length() - cell.y,
                                    cell.x + 1, problem));
    };
    if (!PropFor(symbol) && !theme->floors.contains(std::string(1, symbol)))
        fail("is in neither the legend nor the theme");
    if (grid.IsFloor(cell) && grid.SideWith(cell, ECell::Outside)) fail("is open to the outside: close it with \"#\"");
    // `PlaceProp` relies on this when it takes the value of `SideWith` unchecked.
    if (grid.IsWall(cell) && !grid.SideWith(cell, ECell::Floor)) fail("belongs on a wall, and has no floor to face");
}

FloorGrid FloorPlan::Grid() const {
    std::string wallSymbols;
    // A symbol that the legend redefines stands on the floor, so it no longer counts as wall.
    for (const auto& [symbol, prop] : theme->wallProps)
        if (!legend.contains(symbol)) wallSymbols += symbol;
    return {plan, wallSymbols};
}

Ref<Entity> FloorPlan::PropFor(char symbol) const {
    // The order decides which prop wins when a symbol is in several: the plan's own legend comes
    // first.
    for (const Legend* entries : std::array<const Legend*, 3>{&legend, &theme->wallProps, &theme->props})
        if (const Ref<Entity>* prop = entries->Find(std::string(1, symbol))) return *prop;
    return {};
}

void FloorPlan::OnCreate() {
    const FloorGrid grid = Grid();
    AddSections(grid);
    BuildColliders(grid);
    for (const Cell& cell : grid.Cells()) PlaceProp(grid, cell);
}

void FloorPlan::AddSections(const FloorGrid& grid) {
    // The bound is inclusive because walls are built around the joints between cells, which run
    // from 0 to `Length()`. With 12 rows, sections start at 0, 6 and 12, and the last closes the
    // far edge.
    for (int first = 0; first <= grid.Length(); first += RowsPerMesh) {
        // Held by pointer, so that the section's address, which the renderer keeps, survives
        // growth of the vector.
        Section& mesh = *_sections.emplace_back(std::make_unique<Section>(*this, first));
        Entity& section = GetEntity().CreateChild("Section");
        section.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) { renderer.mesh = &mesh; });
    }
}

MeshData FloorPlan::BuildSection(int firstRow) const {
    // Declared before the builders, which keep references to it.
    const FloorGrid grid = Grid();
    const WallBuilder walls(grid, *theme);
    const FloorBuilder floor(grid, *theme);
    // Walls come first, so that the floor which they hide is not shaded.
    Shapes::Surface surface;
    walls.AddRows(surface, firstRow, firstRow + RowsPerMesh);
    // Rows past the plan's end add nothing, since their cells are outside.
    for (int z = firstRow; z < firstRow + RowsPerMesh; ++z) floor.AddRow(surface, z);
    return surface.ToMeshData();
}

void FloorPlan::BuildColliders(const FloorGrid& grid) {
    const Layer layer = Layer::Named("Wall");
    Entity& floor = GetEntity().CreateChild("Floor");
    floor.SetLayer(layer);
    // One slab under the plan's whole rectangle, with its top at height 0, where the walls start.
    AddPlanCollider(floor, {{0, 0}, {grid.Width() - 1, grid.Length() - 1}}, -1, 0);

    Entity& walls = GetEntity().CreateChild("Walls");
    walls.SetLayer(layer);
    for (const FloorGrid::Block& block : grid.WallBlocks()) AddPlanCollider(walls, block, 0, WallColliderHeight);
}

void FloorPlan::PlaceProp(const FloorGrid& grid, Cell cell) {
    const Ref<Entity> prop = PropFor(grid.SymbolAt(cell));
    if (!prop) return;

    // Props are modelled facing the camera. One on a wall turns to the floor beside it.
    const Cell front = grid.IsWall(cell) ? grid.SideWith(cell, ECell::Floor).value() : Cell(0, -1);
    // For a front of (0, -1) this looks along +z, which leaves the prop as modelled.
    const Quat turn = Math::LookRotation(-Vec3(front.x, 0, front.y));
    prop->Clone(&GetEntity(), [&](Entity& copy) {
        Transform& transform = copy.GetTransform();
        // The template's own offset turns with it, so a prop hung off-centre keeps its place
        // relative to the side it faces.
        transform.SetLocalPosition(Vec3(cell.x, 0, cell.y) + turn * transform.LocalPosition());
        transform.SetLocalRotation(turn * transform.LocalRotation());
    });
}

}
