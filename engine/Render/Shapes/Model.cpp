#include "engine/Render/Shapes/Model.h"

#include <cmath>

namespace Engine {

ENGINE_TYPE(Model, Mesh);

void Model::Describe(TypeBuilder<Model>& type) {
    type.Field("shapes", &Model::shapes).Field("paint", &Model::paint);
    type.Field("color", &Model::color).Field("detail", &Model::detail);
}

const Mesh& Model::LighterFor(float share) const {
    // A chord strays from its curve by the pixels that a unit covers over the square of the segments: a picture drawn
    // at a quarter of the size stays as true with half of them.
    const int steps = std::max(1, Math::CeilToInt(std::sqrt(Math::Clamp01(share)) * LighterSteps));
    if (steps >= LighterSteps || Version() != 0) return *this;
    std::unique_ptr<Lighter>& lighter = _lighter[steps - 1];
    if (!lighter) lighter = std::make_unique<Lighter>(*this, detail * float(steps) / LighterSteps);
    return *lighter;
}

Shapes::Surface Model::Compose(float withDetail) const {
    Shapes::Surface surface;
    for (const auto& shape : shapes)
        if (shape) shape->AddTo(surface, {color, withDetail});
    for (const auto& coat : paint)
        if (coat) coat->PaintOn(surface, {color, withDetail});
    return surface;
}

}
