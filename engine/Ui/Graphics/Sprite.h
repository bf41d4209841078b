#pragma once

#include "engine/Content/Asset.h"
#include "engine/Render/Assets/Picture.h"

namespace Engine {

/// A picture from an SVG file, which is rasterised at the size it is shown. The root element gives a `viewBox` from
/// "0 0", in canvas units, and may give `data-slice="left top right bottom"`: borders that do not stretch.
/// What lies between the left and right borders must be alike from left to right, and what lies between the top and
/// bottom ones alike from top to bottom: the middle between four borders is of one colour. With only left and right
/// borders, the sprite keeps to its height. `use`, `text` and `clip-path` are refused, because the rasteriser would
/// silently leave them out.
class Sprite final : public Asset {
public:
    static void Describe(TypeBuilder<Sprite>& type);

    Vec2 Size() const { return _size; }
    /// Left, top, right, bottom.
    Vec4 Border() const { return _border; }
    bool IsSliced() const { return _border != Vec4(0); }

    /// `paint` stands in for the file's "currentColor", and a darker shade of it for "var(--shade)". On any thread.
    Picture Rasterize(glm::ivec2 pixels, Color paint) const;

private:
    void Import(std::string_view svg);

    std::string _body; ///< What is inside the root element.
    Vec2 _size{1};
    Vec4 _border{0};
};

}
