/*
 * Builds floor geometry row by row from tiles that the constructor cuts into quarters once. For
 * each cell, `AddRow` gathers the quarters that `Shows` lets through, has `Shade` darken their
 * points, and appends the result to the caller's surface. The grid is kept by reference and must
 * outlive the builder.
 */
#include "game/Game/FloorPlan/FloorBuilder.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Ostrand::Game {

using namespace Engine;
using Shapes::Surface;

namespace {

constexpr std::array<Cell, 4> QuarterDirections{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

/// In the order of `QuarterDirections`.
std::array<Surface, 4> CutInFour(Surface tile) {
    Surface left = tile.TakeInside([](Vec3 point) { return point.x; });
    const auto isNear = [](Vec3 point) { return point.z; };
    // A braced list is evaluated from left to right, so `left` and `tile` are copied only after
    // their near halves have been taken out.
    return {left.TakeInside(isNear), left, tile.TakeInside(isNear), tile};
}

}

FloorBuilder::FloorBuilder(const FloorGrid& grid, const FloorTheme& theme) : _grid(grid), _shadow(theme.shadow) {
    for (const auto& [symbol, tiles] : theme.floors)
        for (const Ref<Model>& tile : tiles) _tiles[symbol[0]].push_back(CutInFour(tile->Compose()));
}

void FloorBuilder::AddRow(Surface& surface, int z) const {
    for (Cell cell(0, z); cell.x < _grid.Width(); ++cell.x) {
        const Mat4 placement = glm::translate(Mat4(1), Vec3(cell.x, 0, cell.y));
        Surface tile;
        for (size_t quarter = 0; quarter < 4; ++quarter)
            if (Shows(cell, QuarterDirections[quarter])) tile.Append(TileAt(cell)[quarter], placement);
        // Shading follows placement, because it compares the points with wall cells in plan
        // coordinates.
        Shade(tile, cell);
        surface.Append(tile);
    }
}

const FloorBuilder::Quarters& FloorBuilder::TileAt(Cell cell) const {
    const char symbol = _grid.SymbolAt(cell);
    // A symbol without a floor of its own, such as a prop's, gets the "." tiles, which
    // `FloorTheme` insists on.
    const std::vector<Quarters>& tiles = *_tiles.Find(_tiles.contains(symbol) ? symbol : '.');
    // Two tiles make a chequerboard: cell (3, 2) takes 5 % 2 = 1 and its neighbour (4, 2) takes 0.
    return tiles[(cell.x + cell.y) % tiles.size()];
}

bool FloorBuilder::Shows(Cell cell, Cell quarter) const {
    if (!_grid.IsWall(cell)) return _grid.IsFloor(cell);
    // A wall's rounded corner bares the floor beneath it.
    return _grid.IsFloor(cell + Cell(quarter.x, 0)) && _grid.IsFloor(cell + Cell(0, quarter.y));
}

void FloorBuilder::Shade(Surface& tile, Cell cell) const {
    // The eight neighbours and the cell itself are enough: a wall two cells away starts at least 1
    // from any point in this cell, where the shadow has ended.
    std::vector<Vec2> walls;
    for (int z = -1; z <= 1; ++z)
        for (int x = -1; x <= 1; ++x)
            if (_grid.IsWall(cell + Cell(x, z))) walls.emplace_back(cell + Cell(x, z));

    tile.ForEachPoint([&](Vertex& point) {
        const Vec2 place(point.position.x, point.position.z);
        float distance = 1;
        for (const Vec2& wall : walls)
            distance = std::min(distance, glm::length(glm::max(glm::abs(place - wall) - 0.5f, 0.0f)));
        // Squaring makes the shadow fade quickly: at the wall it is full, and 0.5 away it is 0.5 *
        // 0.5 = 0.25.
        point.color = point.color * Color::Lerp({}, _shadow, (1 - distance) * (1 - distance));
    });
}

}
