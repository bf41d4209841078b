/*
 * Keeps the one shape that size and safe area are worked out from at each call; setting a shape
 * that, once clamped, equals the old raises nothing.
 */
#include "engine/Render/Screen.h"

namespace Engine {

namespace {

Global<ScreenShape> screenShape;

}

Rect Screen::SafeArea() {
    const ScreenInsets& insets = Shape().insets;
    return Rect::FromMinMax(Vec2(insets.left, insets.bottom), Size() - Vec2(insets.right, insets.top));
}

const ScreenShape& Screen::Shape() {
    return *screenShape;
}

void Screen::SetShape(ScreenShape shape) {
    shape.width = std::max(shape.width, 1);
    shape.height = std::max(shape.height, 1);
    if (std::exchange(*screenShape, shape) != shape) OnResized.Notify();
}

}
