#pragma once

#include "engine/Render/Shapes/Shape.h"

namespace Engine::Shapes {

/// Solids that melt into one skin, like the skull, cheeks and muzzle of a head. Its origin must lie inside them, with
/// a straight view of all of that skin. Of the parts, only the bodies count: colour comes from `color` and `paint`.
class Blend final : public Shape {
public:
    static void Describe(TypeBuilder<Blend>& type);

    void OnFieldsChanged() override;

private:
    Surface Body(float detail) const override;
    DistanceField BodyVolume() const override;

    ShapeList parts;
    float melt = 0.1f; ///< How near two parts must come to flow together.
};

}
