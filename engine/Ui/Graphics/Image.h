#pragma once

#include "engine/Render/Assets/Texture.h"
#include "engine/Ui/Graphics/Graphic.h"
#include "engine/Ui/Graphics/Sprite.h"

namespace Engine {

/// How an image is cut short: from the left, from the bottom, or clockwise from the top.
enum class EImageFill { Horizontal, Vertical, Radial };
ENGINE_ENUM(EImageFill, Horizontal, Vertical, Radial);

/// Shows a texture, or else a sprite, or else its plain colour. The colour tints the first two.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value) { sprite = value; }
    /// Such as one that a camera draws into.
    Ref<Texture> GetTexture() const { return texture; }
    void SetTexture(Ref<Texture> value) { texture = value; }
    /// Colours only the parts that the sprite draws in "currentColor". Each value is rasterised: do not animate it.
    void SetPaint(Color value) { paint = value; }
    /// From 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Math::Clamp01(value); }

    bool HasInk() const override { return Graphic::HasInk() && fillAmount > 0; }
    void Paint(Painter& painter) const override;

private:
    void PaintWhole(Painter& painter) const;
    void PaintSliced(Painter& painter) const;
    /// The part of its rectangle that the picture covers.
    Rect Area() const;
    float BorderScale() const;

    Ref<Sprite> sprite;
    Ref<Texture> texture;
    Color paint;
    bool keepAspect = true; ///< For what is not sliced.
    float sliceScale = 1;   ///< Of the borders, which shrink further where the rectangle has no room for them.
    EImageFill fill = EImageFill::Horizontal;
    float fillAmount = 1;
};

}
