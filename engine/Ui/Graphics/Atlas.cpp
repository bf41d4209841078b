#include "engine/Ui/Graphics/Atlas.h"

namespace Engine {

namespace {

constexpr int AtlasPageSize = 1024;
constexpr size_t SpareAtlasPages = 3;
/// Clear pixels around each part, so that filtering never reaches a neighbour.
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
            _pages.push_back({std::make_unique<Texture>()});
            _pages.back().texture->SetPicture({pageSize.x, pageSize.y});
        }
        if (const std::optional<glm::ivec2> place = _pages[i].Reserve(room)) {
            const glm::ivec2 corner = *place + AtlasGutter;
            _pages[i].texture->SetPart(corner.x, corner.y, stamp.picture);
            return {_pages[i].texture.get(), Rect::FromMinMax(corner, corner + size), stamp.offset};
        }
    }
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 size) {
    const glm::ivec2 whole = texture->Size();
    for (Shelf& shelf : shelves) {
        const bool isSnug = size.y <= shelf.height && size.y * 3 >= shelf.height * 2;
        if (isSnug && shelf.x + size.x <= whole.x) return glm::ivec2(std::exchange(shelf.x, shelf.x + size.x), shelf.y);
    }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (top + size.y > whole.y || size.x > whole.x) return std::nullopt;
    shelves.push_back({size.x, top, size.y});
    return glm::ivec2(0, top);
}

size_t Atlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.source);
    for (int detail : key.details) hash = hash * 1000003 + static_cast<size_t>(detail);
    return hash;
}

}
