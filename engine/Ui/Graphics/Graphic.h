#pragma once

#include "engine/Ui/Widget.h"

namespace Engine {

class Painter;

/// Something that is drawn in its entity's rectangle.
class Graphic : public Widget {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }
    /// Whether a tap in its rectangle stops here, even if it is transparent. Off unless content says so; a control
    /// takes taps in its own rectangle anyway.
    bool BlocksTaps() const { return blocksTaps; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }

    /// Whether it would leave any mark.
    virtual bool HasInk() const { return color.a > 0; }
    virtual void Paint(Painter& painter) const = 0;

private:
    Color color;
    bool blocksTaps = false;
};

}
