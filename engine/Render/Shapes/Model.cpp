#include "engine/Render/Shapes/Model.h"

namespace Engine {

ENGINE_TYPE(Model, Mesh);

void Model::Describe(TypeBuilder<Model>& type) {
    type.Field("shapes", &Model::shapes).Field("paint", &Model::paint);
    type.Field("color", &Model::color).Field("detail", &Model::detail);
}

Shapes::Surface Model::Compose() const {
    Shapes::Surface surface;
    for (const auto& shape : shapes)
        if (shape) shape->AddTo(surface, {color, detail});
    for (const auto& coat : paint)
        if (coat) coat->PaintOn(surface, {color, detail});
    return surface;
}

}
