#pragma once

#include "engine/Render/Shapes/Outline.h"
#include "engine/Render/Shapes/Shape.h"

namespace Engine::Shapes {

/// A profile of radii and heights, spun about the y axis.
class Revolved : public Shape {
public:
    static void Describe(TypeBuilder<Revolved>& type);

protected:
    virtual Outline Profile(float detail) const = 0;

private:
    Surface Body(float detail) const final;
    DistanceField BodyVolume() const final;

    int sides = 0;     ///< 0 for as many as look round.
    float sweep = 360; ///< Fewer degrees leave an open sector about +z. As paint it is always whole.
};

/// Any profile: a vase, a post. It is open at an end that does not reach the axis.
class Lathe final : public Revolved {
public:
    static void Describe(TypeBuilder<Lathe>& type);

    void OnFieldsChanged() override;

private:
    Outline Profile(float detail) const override;

    std::vector<Vec2> points; ///< Radius and height, from the bottom up.
    float round = 0;          ///< How far from each corner its rounding starts.
    bool smooth = false;      ///< The profile is a curve through the points.
};

/// A cylinder or a cone, about its centre.
class Cylinder final : public Revolved {
public:
    static void Describe(TypeBuilder<Cylinder>& type);

private:
    Outline Profile(float detail) const override;

    float radius = 0.5f;
    std::optional<float> topRadius;
    float height = 1;
    float round = 0; ///< How far from each rim its rounding starts.
};

/// An upright capsule, about its centre.
class Capsule final : public Revolved {
public:
    static void Describe(TypeBuilder<Capsule>& type);

private:
    Outline Profile(float detail) const override;

    float radius = 0.25f;
    float height = 1; ///< From tip to tip.
};

/// A ring that lies flat, about its centre.
class Torus final : public Revolved {
public:
    static void Describe(TypeBuilder<Torus>& type);

private:
    Outline Profile(float detail) const override;

    float radius = 0.5f; ///< To the middle of the band.
    float thickness = 0.1f;
};

}
