#pragma once

#include "engine/Render/Effects/Ribbon.h"

namespace Engine {

/// A strip through given points, such as a line of aim.
class LineRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    void Draw(DrawList& list) const override;

    std::vector<Vec3> points;
    /// Whether the points are in the world rather than in the entity's own space.
    bool inWorld = false;
};

}
