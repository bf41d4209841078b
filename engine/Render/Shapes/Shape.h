#pragma once

#include "engine/Core/Types/TypeBuilder.h"
#include "engine/Render/Shapes/Surface.h"

namespace Engine::Shapes {

class Shape;
using ShapeList = std::vector<std::unique_ptr<Shape>>;

/// Copies of a shape, each moved and turned from the one before, about the origin of the group that they are in.
struct Repeat {
    static void Describe(TypeBuilder<Repeat>& type);

    int count = 1;
    Vec3 move{0};
    Quat turn{1, 0, 0, 0};
};

/// A piece of a `Model`, or, in a `paint` list, a volume that colours what lies inside it. A plain `Shape` is a group
/// of others; the classes in Solids/ have a body of their own as well. docs/models.md shows how they are written.
class Shape : public Object {
public:
    /// What a shape takes over from the group that it is in.
    struct Style {
        Color color;
        float detail = 1;
    };

    static void Describe(TypeBuilder<Shape>& type);

    /// Adds every copy of it, placed and painted.
    void AddTo(Surface& surface, Style style) const;
    /// Colours what lies inside any copy of it.
    void PaintOn(Surface& surface, Style style) const;
    /// The bodies of all its copies, without the shapes in it. Empty for a plain group.
    DistanceField Volume() const;

protected:
    /// Its own body, about its own origin and in any colour.
    virtual Surface Body(float /*detail*/) const { return {}; }
    virtual DistanceField BodyVolume() const { return {}; }

private:
    Style StyleWithin(Style group) const { return {color.value_or(group.color), group.detail * detail}; }
    Mat4 Placement() const;
    /// Where the repeats and mirror images go.
    std::vector<Mat4> Copies() const;
    Surface Decals(Style style) const;
    DistanceField PlacedVolume(const Mat4& group) const;
    void PaintOn(Surface& surface, Style style, const Mat4& group) const;
    void PaintBodyOn(Surface& surface, Style style, const DistanceField& volume) const;

    Vec3 at{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    bool mirror = false; ///< Adds its mirror image in x.
    Repeat repeat;
    std::optional<Color> color; ///< A shape that is fully transparent is left out.
    float detail = 1;           ///< Multiplies the number of segments in its curves.
    float shade = 0;            ///< How much darker its foot is than its top.
    ShapeList shapes;           ///< Placed relative to this one.
    ShapeList paint;            ///< Placed like this one, in its group. Applied in order, to all that is in it.
    ShapeList decals;           ///< Placed like `shapes`, then pressed onto its body as seen from its origin.
    float soft = 0;             ///< As paint: the width over which its edge fades. A soft edge adds no triangles.
    bool erase = false;         ///< As paint: cuts away what it covers or, if soft, fades it out.
    float grain = 0;            ///< As paint: if given, edges near its own are first divided down to this length.
};

}
