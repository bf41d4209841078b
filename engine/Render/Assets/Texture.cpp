/*
 * Keeps pictures that are painted on first use, and notes what the device still has to fetch. An
 * ordinary texture holds its pixels and merges edits into one range of changed rows. A page holds
 * only parts on their way: each goes straight to a taker, or queues until the device collects it.
 */
#include "engine/Render/Assets/Texture.h"

namespace Engine {

ENGINE_TYPE(Texture, Asset);
ENGINE_TYPE(RenderTexture, Texture);
ENGINE_TYPE(PageTexture, Texture);

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Field("repeats", &Texture::repeats);
}

const Picture& Texture::GetPicture() const {
    if (!_picture) _picture = Paint();
    return *_picture;
}

void Texture::SetPicture(Picture picture) {
    _changedRows = {0, picture.height};
    _picture = std::move(picture);
}

void Texture::SetPart(int x, int y, const Picture& part) {
    // Asking for the picture also paints it if need be, so the writes below have one to go into.
    const Picture& whole = GetPicture();
    if (x < 0 || y < 0 || x + part.width > whole.width || y + part.height > whole.height)
        throw std::out_of_range(fmt::format("The part does not fit into the texture '{}'", DebugName()));
    if (part.pixels.empty()) return;

    for (int row = 0; row < part.height; ++row) std::copy_n(&part.At(0, row), part.width, &_picture->At(x, y + row));
    // An end of 0 means nothing is pending. Otherwise the range grows to span both: rows 4 to 8
    // and a part at rows 10 to 12 become 4 to 12.
    _changedRows.first = _changedRows.end > 0 ? std::min(_changedRows.first, y) : y;
    _changedRows.end = std::max(_changedRows.end, y + part.height);
}

Picture PageTexture::Edged(const Picture& part) {
    if (part.pixels.empty()) return {0, 0};
    Picture edged(part.width + 2, part.height + 2);
    for (int row = 0; row < part.height; ++row) std::copy_n(&part.At(0, row), part.width, &edged.At(1, row + 1));
    for (Pixel& pixel : edged.pixels) pixel = pixel.Premultiplied();
    return edged;
}

void PageTexture::WriteEdged(glm::ivec2 corner, Picture picture) {
    const glm::ivec2 size = glm::max(glm::ivec2(picture.width, picture.height) - 2, 0);
    // Leaves room for the clear edge on all sides: on a page 64 wide, a part 10 wide may start
    // from 1 to 53.
    if (glm::any(glm::lessThan(corner, glm::ivec2(1))) || glm::any(glm::greaterThan(corner + size + 1, _size)))
        throw std::out_of_range(fmt::format("The part does not fit into the texture '{}'", DebugName()));
    if (picture.pixels.empty()) return;

    Part edged(corner - 1, std::move(picture));
    // Locking keeps the taker alive through the call; once the device has dropped it, parts queue
    // again.
    if (const std::shared_ptr<const Taker> take = _taker.lock())
        (*take)(edged);
    else
        _parts.push_back(std::move(edged));
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Field("width", &RenderTexture::width).Field("height", &RenderTexture::height);
}

}
