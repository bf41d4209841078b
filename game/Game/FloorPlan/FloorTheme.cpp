/*
 * Ties the theme's fields to their names in the data, and rejects themes that the floor and wall
 * builders could not use.
 */
#include "game/Game/FloorPlan/FloorTheme.h"

namespace Ostrand::Game {

using namespace Engine;

void WallBand::Describe(TypeBuilder<WallBand>& type) {
    type.Field("inset", &WallBand::inset).Field("height", &WallBand::height).Field("color", &WallBand::color);
}

ENGINE_TYPE(FloorTheme, Asset);

void FloorTheme::Describe(TypeBuilder<FloorTheme>& type) {
    type.Field("floors", &FloorTheme::floors).Field("wall", &FloorTheme::wall);
    type.Field("wallTop", &FloorTheme::wallTop).Field("shadow", &FloorTheme::shadow);
    type.Field("props", &FloorTheme::props).Field("wallProps", &FloorTheme::wallProps);
}

void FloorTheme::OnFieldsChanged() {
    if (!floors.contains(".")) throw DataError("a theme needs a floor for \".\"");
    // `FloorBuilder` picks a tile by remainder of the list's size, so an empty list would divide
    // by zero.
    for (const auto& [symbol, tiles] : floors)
        if (tiles.empty()) throw DataError(fmt::format("the floor \"{}\" needs at least one tile", symbol));
    // A wall's side is spanned between neighbouring bands, so a single one gives no surface.
    if (wall.size() < 2) throw DataError("a theme's wall needs at least two bands");
    // At 0.5 a face would reach the middle of its cell.
    if (std::ranges::any_of(wall, [](const WallBand& band) { return std::abs(band.inset) >= 0.5f; }))
        throw DataError("a wall band's inset must be less than half a unit");
}

}
