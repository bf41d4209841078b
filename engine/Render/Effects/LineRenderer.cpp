/*
 * Turns the points into world-space knots, each with its share of the whole length, and draws the
 * ribbon through them.
 */
#include "engine/Render/Effects/LineRenderer.h"

namespace Engine {

ENGINE_TYPE(LineRenderer, Ribbon);

void LineRenderer::Describe(TypeBuilder<LineRenderer>& type) {
    type.Field("points", &LineRenderer::points).Field("inWorld", &LineRenderer::inWorld);
}

void LineRenderer::Draw(DrawList& list) const {
    std::vector<Knot> knots;
    float length = 0;
    for (const Vec3& point : points) {
        const Vec3 position = inWorld ? point : GetTransform().PointToWorld(point);
        if (!knots.empty()) length += glm::distance(knots.back().position, position);
        knots.push_back({position, length});
    }
    // No points, a single one, or all in one place: the shares would divide by zero.
    if (length == 0) return;
    for (Knot& knot : knots) knot.along /= length;
    DrawThrough(knots, list);
}

}
