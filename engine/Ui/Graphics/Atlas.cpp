#include "engine/Ui/Graphics/Atlas.h"

#include <algorithm>

namespace Engine {

namespace {

/// The texels of the picture that are not clear, and a clear one round them where the picture has it: what a quad must
/// show so that its filtered pixels come out as if it showed all of the picture. Empty if all of it is clear.
Rect ShownTexels(const Picture& picture) {
    glm::ivec2 min(picture.width, picture.height), max(0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if (picture.At(x, y).a == 0) continue;
            min = glm::min(min, glm::ivec2(x, y));
            max = glm::max(max, glm::ivec2(x + 1, y + 1));
        }
    }
    if (glm::any(glm::greaterThanEqual(min, max))) return {};
    return Rect::FromMinMax(glm::max(min - 1, 0), glm::min(max + 1, glm::ivec2(picture.width, picture.height)));
}

Picture Cropped(const Picture& picture, const Rect& rect) {
    Picture cropped(static_cast<int>(rect.width), static_cast<int>(rect.height));
    for (int y = 0; y < cropped.height; ++y) {
        const auto row =
            picture.pixels.begin() + (static_cast<int>(rect.y) + y) * picture.width + static_cast<int>(rect.x);
        std::copy(row, row + cropped.width, cropped.pixels.begin() + y * cropped.width);
    }
    return cropped;
}

constexpr int AtlasPageSize = 1024;
/// Shelves come in few heights, so that parts can share them.
constexpr int ShelfStep = 16;
constexpr size_t SpareAtlasPages = 3;
/// Clear pixels around each part, so that filtering never reaches a neighbour. The page writes them.
constexpr int AtlasGutter = 1;

}

const AtlasPart& Atlas::Get(const Key& key, const std::function<Stamp()>& rasterize) {
    const auto known = _parts.find(key);
    return known != _parts.end() ? known->second : _parts.emplace(key, Add(rasterize())).first->second;
}

void Atlas::Trim() {
    if (std::exchange(_isFresh, false)) _pagesNeeded = _pages.size();
    if (_pages.size() <= _pagesNeeded + SpareAtlasPages) return;
    _parts.clear();
    _pages.clear();
    _isFresh = true;
}

AtlasPart Atlas::Add(const Stamp& stamp) {
    if (stamp.picture.pixels.empty()) return {};
    const Pixel middle = stamp.picture.At(stamp.picture.width / 2, stamp.picture.height / 2);
    const Vec2 whole(stamp.picture.width, stamp.picture.height);
    const Rect shown = ShownTexels(stamp.picture);
    if (shown.IsEmpty()) return {nullptr, Rect::FromMinMax({}, whole), {}, stamp.offset, middle};
    const Picture kept = Cropped(stamp.picture, shown);
    const glm::ivec2 size(kept.width, kept.height);

    const glm::ivec2 room = size + 2 * AtlasGutter;
    for (size_t i = 0;; ++i) {
        if (i == _pages.size()) {
            const glm::ivec2 pageSize = glm::max(room, AtlasPageSize);
            _pages.push_back({std::make_unique<PageTexture>(pageSize)});
        }
        if (const std::optional<glm::ivec2> place = _pages[i].Reserve(room)) {
            const glm::ivec2 corner = *place + AtlasGutter;
            _pages[i].texture->Write(corner, kept);
            const Vec2 origin = Vec2(corner) - shown.Min();
            return {_pages[i].texture.get(), Rect::FromMinMax(origin, origin + whole),
                    Rect::FromMinMax(corner, corner + size), stamp.offset, middle};
        }
    }
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 size) {
    const glm::ivec2 whole = texture->Size();
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves)
        if (size.y <= shelf.height && shelf.x + size.x <= whole.x && (!best || shelf.height < best->height))
            best = &shelf;

    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    const int height = std::min((size.y + ShelfStep - 1) / ShelfStep * ShelfStep, whole.y - top);
    const bool isSnug = best && best->height < 2 * height;
    if (!isSnug && size.y <= height && size.x <= whole.x) best = &shelves.emplace_back(Shelf{0, top, height});
    if (!best) return std::nullopt;
    return glm::ivec2(std::exchange(best->x, best->x + size.x), best->y);
}

size_t Atlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.source);
    for (int detail : key.details) hash = hash * 1000003 + static_cast<size_t>(detail);
    return hash;
}

}
