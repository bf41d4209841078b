#include "engine/Ui/Graphics/Atlas.h"

namespace Engine {

namespace {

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
    const glm::ivec2 size(stamp.picture.width, stamp.picture.height);
    if (stamp.picture.pixels.empty()) return {};

    const glm::ivec2 room = size + 2 * AtlasGutter;
    for (size_t i = 0;; ++i) {
        if (i == _pages.size()) {
            const glm::ivec2 pageSize = glm::max(room, AtlasPageSize);
            _pages.push_back({std::make_unique<PageTexture>(pageSize)});
        }
        if (const std::optional<glm::ivec2> place = _pages[i].Reserve(room)) {
            const glm::ivec2 corner = *place + AtlasGutter;
            _pages[i].texture->Write(corner, stamp.picture);
            const Pixel middle = stamp.picture.At(size.x / 2, size.y / 2);
            return {_pages[i].texture.get(), Rect::FromMinMax(corner, corner + size), stamp.offset, middle};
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
