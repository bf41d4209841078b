#pragma once

#include "engine/Content/Asset.h"
#include "engine/Render/Assets/Picture.h"

#include <functional>
#include <memory>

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

/// A page of an atlas, whose pixels are kept on the device alone: each part written into it is handed over once, with a
/// clear pixel round it, and let go. Its picture in memory is a single clear pixel. A part waits for the device only
/// until the device holds the page: after that it goes as it is written.
class PageTexture final : public Texture {
public:
    /// A part, and the place of its top left corner.
    struct Part {
        glm::ivec2 corner{0};
        Picture picture;

        Part(glm::ivec2 at, Picture written) : corner(at), picture(std::move(written)) {}
        /// The math library does not promise that its vectors copy without throwing: without this, the list of parts
        /// would copy their pictures each time that it grows.
        Part(Part&&) noexcept = default;
        Part& operator=(Part&&) noexcept = default;
    };

    /// How the device takes a part.
    using Taker = std::function<void(const Part&)>;

    static void Describe(TypeBuilder<PageTexture>&) {}

    PageTexture() = default;
    explicit PageTexture(glm::ivec2 size) : _size(size) {}

    glm::ivec2 Size() const override { return _size; }
    /// The part with a clear pixel round it, and its colours multiplied by their alpha, so that filtering bleeds the
    /// colour of no clear pixel into its edge: what the device is given. On any thread.
    static Picture Edged(const Picture& part);
    /// Throws `std::out_of_range` unless the part and the clear pixel round it fit.
    void Write(glm::ivec2 corner, const Picture& part) { WriteEdged(corner, Edged(part)); }
    /// A part that `Edged` made, with `corner` that of the part within it.
    void WriteEdged(glm::ivec2 corner, Picture edged);
    /// For the device: the parts written since it last asked, each with its clear edge.
    std::vector<Part> TakeParts() const { return std::exchange(_parts, {}); }
    /// For the device: each part written from now on goes to the taker at once, for as long as the device keeps it.
    void HandPartsTo(std::weak_ptr<const Taker> taker) const { _taker = std::move(taker); }

private:
    Picture Paint() const override { return {1, 1}; }

    glm::ivec2 _size{1};
    mutable std::vector<Part> _parts;
    mutable std::weak_ptr<const Taker> _taker;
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
