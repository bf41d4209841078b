#pragma once

#include "engine/Render/Shapes/Shape.h"

namespace Engine::Shapes {

/// A box about its centre, with rounded edges.
class Box final : public Shape {
public:
    static void Describe(TypeBuilder<Box>& type);

private:
    Surface Body(float detail) const override;
    DistanceField BodyVolume() const override;
    float Radius() const;

    Vec3 size{1};
    float round = 0; ///< The radius of its edges.
};

}
