#pragma once

#include "engine/Render/Shapes/Model.h"
#include "engine/Scene/Entity.h"

namespace Ostrand::Game {

/// Templates by the character that places them in a plan.
using Legend = Engine::OrderedMap<std::string, Engine::Ref<Engine::Entity>>;

/// One band of a wall's cross-section, which leads from the end of the one before it to here.
struct WallBand {
    static void Describe(Engine::TypeBuilder<WallBand>& type);

    float inset = 0; ///< From the side of the cell towards its middle.
    float height = 0;
    Engine::Color color;
};

/// What a building is made of: the look that a `FloorPlan` gives to its characters.
class FloorTheme final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<FloorTheme>& type);

    void OnFieldsChanged() override;

    /// Tiles of one unit square by character, laid in turn along both axes. "." also lies under every prop.
    Engine::OrderedMap<std::string, std::vector<Engine::Ref<Engine::Model>>> floors;
    /// From the floor up and inwards. The first only says where the wall starts.
    std::vector<WallBand> wall;
    Engine::Color wallTop;
    /// Multiplies the colours where floor and wall meet.
    Engine::Color shadow;
    Legend props;
    Legend wallProps;
};

}
