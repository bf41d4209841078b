#pragma once

#include "engine/Core/Math/Rect.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Maps the plane of an entity on a canvas to pixels of the screen, and back.
class Projection {
public:
    Projection(const Mat4& worldToScreen, const Transform& transform);
    static Projection Of(const Entity& entity);

    Vec2 ToScreen(Vec2 local) const;
    /// The upright box around it.
    Rect ToScreen(const Rect& local) const;
    /// Nothing when the plane is scaled to nothing, or seen from its edge.
    std::optional<Vec2> ToLocal(Vec2 screen) const;
    /// How many pixels a unit covers at the origin, on the axis on which that is more.
    float PixelsPerUnit() const;
    /// Whether it only moves, and scales both axes by `scale`.
    bool IsUpright(float scale) const;

private:
    glm::mat3 _matrix;
};

}
