#pragma once

#include "game/Game/FloorPlan/FloorGrid.h"
#include "game/Game/FloorPlan/FloorTheme.h"

namespace Ostrand::Game {

/// Makes the walls of a plan from four pieces, one of which fits wherever four cells meet.
class WallBuilder {
public:
    WallBuilder(const FloorGrid& grid, const FloorTheme& theme);

    /// Adds what stands on the line between the row `z` and the one before it.
    void AddRow(Engine::Shapes::Surface& surface, int z) const;

private:
    void AddJoint(Engine::Shapes::Surface& surface, Cell cell) const;

    const FloorGrid& _grid;
    // Each is a unit square about the point where the cells meet, with wall in its quarter towards +x and +z.
    Engine::Shapes::Surface _outerCorner;
    Engine::Shapes::Surface _straight;    ///< Wall also towards -x and +z.
    Engine::Shapes::Surface _innerCorner; ///< Open only towards -x and -z.
    Engine::Shapes::Surface _solid;
};

}
