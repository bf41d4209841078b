#pragma once

#include "engine/Scene/Component.h"
#include "game/Game/FloorPlan/FloorGrid.h"
#include "game/Game/FloorPlan/FloorTheme.h"

namespace Ostrand::Game {

/// Builds the floor, walls, colliders and props of a plan that is drawn in characters, below its own entity, when it is
/// created. docs/models.md describes the drawing.
class FloorPlan final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<FloorPlan>& type);

    /// Throws `DataError` for a plan that cannot be built.
    void OnFieldsChanged() override;

private:
    void OnCreate() override;

    FloorGrid Grid() const;
    Engine::Ref<Engine::Entity> PropFor(char symbol) const;
    void CheckSymbols() const;
    void CheckCell(const FloorGrid& grid, Cell cell) const;

    void BuildMeshes(const FloorGrid& grid);
    void BuildColliders(const FloorGrid& grid);
    void PlaceProp(const FloorGrid& grid, Cell cell);

    Engine::Ref<FloorTheme> theme;
    std::string plan;
    Legend legend; ///< Props that stand on the floor, beside those of the theme or in their place.
    std::vector<std::unique_ptr<Engine::Mesh>> _meshes;
};

}
