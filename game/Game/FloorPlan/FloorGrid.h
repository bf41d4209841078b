#pragma once

#include "engine/Core/Math/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ostrand::Game {

/// The x and z of a cell's middle. (0, 0) is the first character of a plan's last row.
using Cell = glm::ivec2;

enum class ECell { Outside, Wall, Floor };

/// A drawn plan as cells. A space is outside the building, "#" is wall, and so are the further `wallSymbols`.
class FloorGrid {
public:
    /// A rectangle of cells, with both corners in it.
    struct Block {
        Cell min;
        Cell max;
    };

    /// In the order that a thing on a wall tries them for a side to face: towards the camera first.
    static constexpr std::array<Cell, 4> Sides{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};

    FloorGrid(std::string_view plan, std::string wallSymbols);

    int Width() const { return _width; }
    int Length() const { return static_cast<int>(_rows.size()); }
    /// Row by row, from z = 0.
    std::vector<Cell> Cells() const;

    /// A space beyond the drawing.
    char SymbolAt(Cell cell) const;
    ECell At(Cell cell) const;
    bool IsWall(Cell cell) const { return At(cell) == ECell::Wall; }
    bool IsFloor(Cell cell) const { return At(cell) == ECell::Floor; }
    /// The first of `Sides` on which the neighbour is of that kind.
    std::optional<Cell> SideWith(Cell cell, ECell kind) const;

    /// A few rectangles that cover each wall cell once.
    std::vector<Block> WallBlocks() const;

private:
    std::vector<std::string> _rows;
    std::string _wallSymbols;
    int _width = 0;
};

}
