/*
 * Makes a flat grid at y = 0, without a distance field, so as paint its own body colours nothing
 * and its decals are dropped.
 */
#include "engine/Render/Shapes/Solids/Sheet.h"

namespace Engine::Shapes {

ENGINE_TYPE(Sheet, Shape);

void Sheet::Describe(TypeBuilder<Sheet>& type) {
    type.Field("size", &Sheet::size).Field("cells", &Sheet::cells);
}

Surface Sheet::Body(float) const {
    // At least one cell each way, so the division below is by no zero.
    const Vec2 count = glm::clamp(glm::round(cells), 1.0f, 256.0f);
    Surface surface;
    surface.AddGrid(static_cast<size_t>(count.x) + 1, static_cast<size_t>(count.y) + 1, [&](size_t x, size_t z) {
        const Vec2 place = (Vec2(x, z) / count - 0.5f) * size;
        return Vertex{{place.x, 0, place.y}};
    });
    return surface;
}

}
