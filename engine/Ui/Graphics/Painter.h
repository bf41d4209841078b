#pragma once

#include "engine/Render/Overlay.h"
#include "engine/Ui/CanvasElement.h"
#include "engine/Ui/Graphics/Atlas.h"
#include "engine/Ui/Graphics/Sprite.h"

namespace Engine {

/// What a graphic draws with. Places and sizes are in its entity's own units.
class Painter {
public:
    /// Keeps the points p for which `dot(cut, Vec3(p, 1))` is not negative.
    using Cut = Vec3;

    Painter(Overlay& overlay, Atlas& atlas, const CanvasElement& element);

    /// The pixels to a unit at which to rasterise. It changes only in steps while the entity grows or shrinks.
    float Scale() const { return _scale; }
    /// The nearest corner of a pixel, as long as the entity is at rest and upright.
    Vec2 Snap(Vec2 point) const;
    Atlas& GetAtlas() const { return _atlas; }
    /// For what is drawn from now on.
    void SetCuts(std::vector<Cut> cuts) { _cuts = std::move(cuts); }

    void Fill(const Rect& rect, Color color) { Draw(rect, nullptr, {}, color); }
    /// `uv` is from the texture's top left. The rectangle turns clockwise about its centre.
    void Draw(const Rect& rect, const Texture* texture, const Rect& uv, Color color, float degrees = 0);
    /// Only where the part is not clear.
    void Draw(const Rect& rect, const AtlasPart& part, Color color, float degrees = 0);
    /// A slice of a sliced sprite, whose texels are alike along each axis where `alike` holds.
    void DrawSlice(const Rect& rect, const AtlasPart& part, Color color, glm::bvec2 alike);
    /// The sprite, rasterised to be shown at that size.
    const AtlasPart& PartFor(const Sprite& sprite, Vec2 size, Color paint = {});
    void DrawSprite(const Rect& rect, const Sprite& sprite, Color color, Color paint = {});
    /// Whether any of that part of the element lies within its clip, and the element is not transparent. What does not
    /// is not worth rasterising: a label in the world that passes by the camera would be rasterised ever larger.
    bool Shows(const Rect& rect) const;

private:
    void DrawTurned(const Rect& rect, const Texture* texture, const Rect& uv, Color color, float degrees, Vec2 pivot,
                    glm::bvec2 alike = glm::bvec2(false));
    void DrawPart(const Rect& rect, const AtlasPart& part, Color color, float degrees, glm::bvec2 alike);
    void Add(const Texture* texture, std::span<OverlayVertex> polygon, glm::bvec2 alike);

    Overlay& _overlay;
    Atlas& _atlas;
    const CanvasElement& _element;
    float _scale;
    bool _isAtRest;
    std::vector<Cut> _cuts;
};

}
