#pragma once

#include "engine/Render/Assets/Mesh.h"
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

    void AddSections(const FloorGrid& grid);
    /// The walls and then the floor of the rows of one section, from `firstRow` on.
    Engine::MeshData BuildSection(int firstRow) const;
    void BuildColliders(const FloorGrid& grid);
    void PlaceProp(const FloorGrid& grid, Cell cell);

    Engine::Ref<FloorTheme> theme;
    std::string plan;
    Legend legend; ///< Props that stand on the floor, beside those of the theme or in their place.

    /// The plan's mesh of a few rows, built from the plan whenever it is needed, so that it can let its data go while
    /// the device holds a copy.
    class Section final : public Engine::Mesh {
    public:
        Section(const FloorPlan& plan, int firstRow) : _plan(plan), _firstRow(firstRow) {}

    private:
        Engine::MeshData Build() const override { return _plan.BuildSection(_firstRow); }

        const FloorPlan& _plan;
        int _firstRow;
    };
    std::vector<std::unique_ptr<Section>> _sections;
};

}
