#pragma once

#include "engine/Render/Drawables/Drawable.h"

namespace Engine {

/// A soft dark patch on the floor under its entity, which turns and scales with it.
class BlobShadow final : public Drawable {
public:
    static void Describe(TypeBuilder<BlobShadow>& type);

    void Draw(DrawList& list) const override;

private:
    Vec2 size{1};   ///< Along x and z, to where it has faded out.
    Vec2 offset{0}; ///< Along x and z.
    Color color{0.13f, 0.09f, 0.25f, 0.35f};
    /// From 0 for an ellipse to 1 for nearly a rectangle.
    float squareness = 0;
    /// The height of the floor, above which the entity's shadow grows faint. Without it, the entity's own height.
    std::optional<float> floor;
};

}
