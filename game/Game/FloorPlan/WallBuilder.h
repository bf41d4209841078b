#pragma once

#include "game/Game/FloorPlan/FloorGrid.h"
#include "game/Game/FloorPlan/FloorTheme.h"

#include <array>
#include <optional>

namespace Ostrand::Game {

/// Makes the walls of a plan from four pieces, one of which fits wherever four cells meet, and a straight wall of one
/// piece from where it starts to where it turns: each triangle costs a software renderer more than its pixels.
class WallBuilder {
public:
    WallBuilder(const FloorGrid& grid, const FloorTheme& theme);

    /// Adds what stands on the lines between the rows from `firstRow` up to `endRow` and the row before each.
    void AddRows(Engine::Shapes::Surface& surface, int firstRow, int endRow) const;

private:
    /// Whether each of the four cells that meet at the joint, the lowest corner of its cell, is wall.
    std::array<bool, 4> WallsAround(Cell joint) const;
    /// The quarter turn of the straight piece at the joint, if it takes one.
    std::optional<size_t> StraightTurn(Cell joint) const;
    /// All of the joint's pieces but a straight one.
    void AddCorners(Engine::Shapes::Surface& surface, Cell joint) const;

    const FloorGrid& _grid;
    const FloorTheme& _theme;
    // Each is a unit square about the point where the cells meet, with wall in its quarter towards +x and +z.
    Engine::Shapes::Surface _outerCorner;
    Engine::Shapes::Surface _innerCorner; ///< Open only towards -x and -z.
    Engine::Shapes::Surface _solid;
};

}
