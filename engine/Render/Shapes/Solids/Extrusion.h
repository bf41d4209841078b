#pragma once

#include "engine/Render/Shapes/Outline.h"
#include "engine/Render/Shapes/Shape.h"

namespace Engine::Shapes {

/// An outline in x and y, given depth along z to both sides.
class Extrusion final : public Shape {
public:
    static void Describe(TypeBuilder<Extrusion>& type);

    void OnFieldsChanged() override;

private:
    Surface Body(float detail) const override;
    DistanceField BodyVolume() const override;
    Outline Edge(float detail) const;

    std::vector<Vec2> points;
    float round = 0;     ///< How far from each corner of the outline its rounding starts.
    bool smooth = false; ///< The outline is a curve through the points.
    float depth = 0;     ///< Without depth it is one face, seen from -z.
    float bevel = 0;     ///< The radius of the rim of each face.
};

}
