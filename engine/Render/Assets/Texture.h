#pragma once

#include "engine/Content/Asset.h"
#include "engine/Render/Assets/Picture.h"

namespace Engine {

/// A picture to draw with; (0, 0) is its top left. Code may own one and give it its pixels; a subclass paints them from
/// its fields when first asked.
class Texture : public Asset {
public:
    /// The rows from `first` up to, but not including, `end`.
    struct Rows {
        int first = 0;
        int end = 0;
    };

    static void Describe(TypeBuilder<Texture>& type);

    /// In pixels.
    virtual glm::ivec2 Size() const { return {GetPicture().width, GetPicture().height}; }
    const Picture& GetPicture() const;
    void SetPicture(Picture picture);
    /// Overwrites the part whose top left is (x, y), as an atlas does. Throws `std::out_of_range` unless it fits.
    void SetPart(int x, int y, const Picture& part);
    /// For the device: what has changed since it last asked.
    Rows TakeChangedRows() const { return std::exchange(_changedRows, {}); }

    /// Whether it tiles beyond its edges, and has smaller copies for when it is far away. Set it before the first use.
    bool repeats = false;

protected:
    virtual Picture Paint() const { return {1, 1, Pixel::From({})}; }

private:
    mutable std::optional<Picture> _picture;
    mutable Rows _changedRows;
};

/// What a camera draws into, to be shown elsewhere. Its pixels stay on the device; it is clear until first drawn.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);

    glm::ivec2 Size() const override { return glm::max(glm::ivec2(width, height), 1); }

    int width = 256;
    int height = 256;

private:
    Picture Paint() const override { return {1, 1}; }
};

}
