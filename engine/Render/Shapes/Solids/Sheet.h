#pragma once

#include "engine/Render/Shapes/Shape.h"

namespace Engine::Shapes {

/// A level rectangle about its centre, seen only from above: a floor tile, a rug.
class Sheet final : public Shape {
public:
    static void Describe(TypeBuilder<Sheet>& type);

private:
    Surface Body(float detail) const override;

    Vec2 size{1};  ///< In x and z.
    Vec2 cells{1}; ///< How finely it is divided, for paint.
};

}
