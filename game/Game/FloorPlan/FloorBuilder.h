#pragma once

#include "game/Game/FloorPlan/FloorGrid.h"
#include "game/Game/FloorPlan/FloorTheme.h"

namespace Ostrand::Game {

/// Lays a theme's tiles over a plan, and darkens them towards the walls.
class FloorBuilder {
public:
    FloorBuilder(const FloorGrid& grid, const FloorTheme& theme);

    void AddRow(Engine::Shapes::Surface& surface, int z) const;

private:
    /// A tile cut in four, which gives the shading points to change at.
    using Quarters = std::array<Engine::Shapes::Surface, 4>;

    const Quarters& TileAt(Cell cell) const;
    bool Shows(Cell cell, Cell quarter) const;
    void Shade(Engine::Shapes::Surface& tile, Cell cell) const;

    const FloorGrid& _grid;
    Engine::Color _shadow;
    Engine::OrderedMap<char, std::vector<Quarters>> _tiles;
};

}
