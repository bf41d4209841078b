#pragma once

#include "engine/Ui/Text/Font.h"

namespace Engine {

class Painter;

/// How a glyph is drawn. Lengths are in canvas units.
struct GlyphStyle {
    float size = 0;
    Color color;
    float spread = 0; ///< How far it is grown on all sides, which makes it an outline.
    float drop = 0;   ///< How much further it is grown downwards.
};

/// `origin` is on the baseline.
void PaintGlyph(Painter& painter, const Font& font, uint32_t glyph, Vec2 origin, const GlyphStyle& style);

}
