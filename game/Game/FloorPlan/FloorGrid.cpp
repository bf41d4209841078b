/*
 * Turns a drawn plan into cells and tells what each one is. Lookups by kind go through `SymbolAt`,
 * which reads anything beyond the drawing as a space, so callers may ask for neighbours without
 * checking bounds. `WallBlocks` merges wall cells into larger rectangles.
 */
#include "game/Game/FloorPlan/FloorGrid.h"

#include "engine/Core/Text/Text.h"

namespace Ostrand::Game {

using namespace Engine;

FloorGrid::FloorGrid(std::string_view plan, std::string wallSymbols)
    : _rows(Text::Split(plan, '\n')), _wallSymbols(std::move(wallSymbols) + '#') {
    while (!_rows.empty() && Text::IsBlank(_rows.back())) _rows.pop_back();
    // The last drawn row becomes z = 0. Blank rows at the end must be gone by now, or they would
    // take that place.
    std::ranges::reverse(_rows);
    for (const std::string& row : _rows) _width = std::max(_width, static_cast<int>(row.size()));
}

std::vector<Cell> FloorGrid::Cells() const {
    std::vector<Cell> cells;
    for (int z = 0; z < Length(); ++z)
        for (int x = 0; x < Width(); ++x) cells.emplace_back(x, z);
    return cells;
}

char FloorGrid::SymbolAt(Cell cell) const {
    const bool isDrawn = cell.y >= 0 && cell.y < Length() && cell.x >= 0 && cell.x < std::ssize(_rows[cell.y]);
    return isDrawn ? _rows[cell.y][cell.x] : ' ';
}

ECell FloorGrid::At(Cell cell) const {
    const char symbol = SymbolAt(cell);
    if (symbol == ' ') return ECell::Outside;
    return _wallSymbols.find(symbol) == std::string::npos ? ECell::Floor : ECell::Wall;
}

std::optional<Cell> FloorGrid::SideWith(Cell cell, ECell kind) const {
    for (const Cell& side : Sides)
        if (At(cell + side) == kind) return side;
    return std::nullopt;
}

std::vector<FloorGrid::Block> FloorGrid::WallBlocks() const {
    std::vector<Block> blocks;
    for (const Cell& start : Cells()) {
        // Only the leftmost cell of a run goes on; the others are covered when the run is followed
        // to its end.
        if (!IsWall(start) || IsWall(start - Cell(1, 0))) continue;
        Cell end = start;
        while (IsWall(end + Cell(1, 0))) ++end.x;

        // A run extends a block only if both ends match and the block stops in the row just below,
        // which `Cells` has already visited. Two equal runs stacked give one block; a run of three
        // over a run of two gives two.
        const auto below = std::ranges::find_if(
            blocks, [&](const Block& block) { return block.min.x == start.x && block.max == end - Cell(0, 1); });
        if (below == blocks.end())
            blocks.push_back({start, end});
        else
            below->max = end;
    }
    return blocks;
}

}
