#pragma once

#include "engine/Render/Drawables/Drawable.h"
#include "engine/Render/Effects/Facing.h"

#include <span>

namespace Engine {

/// What lines and trails share: a flat strip through points. A texture lies along it, from left to right.
class Ribbon : public Drawable {
public:
    static void Describe(TypeBuilder<Ribbon>& type);

    float width = 0.1f;
    /// Multiplies the other colours.
    Color color;

protected:
    struct Knot {
        Vec3 position; ///< In the world.
        float along;   ///< From 0 at the start to 1 at the end.
    };

    void DrawThrough(std::span<const Knot> knots, DrawList& list) const;

private:
    /// A line that runs along the strip.
    struct Lane {
        float across; ///< From -1 at its left edge to 1 at its right.
        Color color;
    };

    std::vector<Lane> Lanes() const;

    // Factors at even steps from start to end, or from left to right.
    std::vector<float> widthAlong;
    std::vector<Color> colorAlong;
    std::vector<Color> colorAcross;
    /// The share of its width over which its edges fade out.
    float softness = 0.3f;
    EFacing facing = EFacing::Camera;
    Ref<Material> material;
};

}
