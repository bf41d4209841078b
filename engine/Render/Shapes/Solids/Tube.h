#pragma once

#include "engine/Render/Shapes/Shape.h"

namespace Engine::Shapes {

/// A hose with round ends along a curve through its points: a tail, a rope, a stem.
class Tube final : public Shape {
public:
    static void Describe(TypeBuilder<Tube>& type);

    void OnFieldsChanged() override;

private:
    Surface Body(float detail) const override;
    DistanceField BodyVolume() const override;
    /// Points along its middle, each with the radius there as w.
    std::vector<Vec4> Spine(float detail) const;

    std::vector<Vec3> points;
    float radius = 0.1f;
    std::vector<float> radii; ///< If given, one for each point, in place of `radius`.
};

}
