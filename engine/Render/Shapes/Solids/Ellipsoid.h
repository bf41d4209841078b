#pragma once

#include "engine/Render/Shapes/Shape.h"

namespace Engine::Shapes {

/// A ball that may be stretched, about its centre.
class Ellipsoid final : public Shape {
public:
    static void Describe(TypeBuilder<Ellipsoid>& type);

    void OnFieldsChanged() override;

private:
    Surface Body(float detail) const override;
    DistanceField BodyVolume() const override;

    Vec3 size{1}; ///< From side to side.
};

}
