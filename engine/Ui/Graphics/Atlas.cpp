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

/// A level's parts fit on one page, with room to spare.
constexpr glm::ivec2 AtlasPageSize(1024, 512);
/// Starting afresh rasterises the frame's parts again: worth it only where they would fill no more than this share of
/// the pages held, leaving room for what comes. Else a frame that keeps adding parts would be painted twice each time
/// that a page fills.
constexpr double FreshFill = 0.75;

int64_t AreaOf(glm::ivec2 size) {
    return static_cast<int64_t>(size.x) * size.y;
}

/// Clear pixels around each part, so that filtering never reaches a neighbour. The page writes them.
constexpr int AtlasGutter = 1;

}

const AtlasPart& Atlas::Get(const Key& key, const std::function<Stamp()>& rasterize) {
    static const AtlasPart Clear;
    const auto known = _parts.find(key);
    if (known == _parts.end()) {
        if (_isCrowded) return Clear;
        Held added = Add(rasterize());
        if (_isCrowded) return Clear;
        added.askedInFrame = _frame;
        _heldArea += added.area;
        _askedArea += added.area;
        return _parts.emplace(key, added).first->second.part;
    }
    Held& held = known->second;
    if (std::exchange(held.askedInFrame, _frame) != _frame) _askedArea += held.area;
    return held.part;
}

void Atlas::NextFrame() {
    ++_frame;
    _askedArea = 0;
    _isCrowded = _mayAddPages = false;
    _emptied.clear();
}

void Atlas::MakeRoom() {
    if (WouldFit(0))
        StartAfresh();
    else
        _mayAddPages = true;
    _isCrowded = false;
    // The frame asks again.
    ++_frame;
    _askedArea = 0;
}

void Atlas::StartAfresh() {
    _parts.clear();
    _heldArea = 0;
    for (Page& page : _pages) page.Empty();
    std::ranges::move(_pages, std::back_inserter(_emptied));
    _pages.clear();
}

Atlas::Held Atlas::Add(const Stamp& stamp) {
    if (stamp.picture.pixels.empty()) return {};
    const Pixel middle = stamp.picture.At(stamp.picture.width / 2, stamp.picture.height / 2);
    const Vec2 whole(stamp.picture.width, stamp.picture.height);
    const Rect shown = ShownTexels(stamp.picture);
    if (shown.IsEmpty()) return {{nullptr, Rect::FromMinMax({}, whole), {}, stamp.offset, middle}};
    const Picture kept = Cropped(stamp.picture, shown);
    const glm::ivec2 size(kept.width, kept.height);

    const glm::ivec2 room = size + 2 * AtlasGutter;
    for (size_t i = 0;; ++i) {
        if (i == _pages.size()) {
            if (!_mayAddPages && _heldArea > _askedArea && WouldFit(AreaOf(room))) {
                _isCrowded = true;
                return {};
            }
            NewPage(room);
        }
        if (const std::optional<glm::ivec2> place = _pages[i].Reserve(room)) {
            const glm::ivec2 corner = *place + AtlasGutter;
            _pages[i].texture->Write(corner, kept);
            const Vec2 origin = Vec2(corner) - shown.Min();
            const AtlasPart part{_pages[i].texture.get(), Rect::FromMinMax(origin, origin + whole),
                                 Rect::FromMinMax(corner, corner + size), stamp.offset, middle};
            return {part, AreaOf(room)};
        }
    }
}

bool Atlas::WouldFit(int64_t moreArea) const {
    int64_t pagesArea = 0;
    for (const Page& page : _pages) pagesArea += AreaOf(page.texture->Size());
    return static_cast<double>(_askedArea + moreArea) <= FreshFill * static_cast<double>(pagesArea);
}

void Atlas::NewPage(glm::ivec2 room) {
    const glm::ivec2 size = glm::max(room, AtlasPageSize);
    const auto fits = [&](const Page& page) { return glm::all(glm::greaterThanEqual(page.texture->Size(), size)); };
    if (const auto emptied = std::ranges::find_if(_emptied, fits); emptied != _emptied.end()) {
        _pages.push_back(std::move(*emptied));
        _emptied.erase(emptied);
    } else {
        _pages.emplace_back(size);
    }
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 size) {
    const glm::ivec2 whole = texture->Size();
    std::optional<glm::ivec2> best;
    for (auto first = skyline.begin(); first != skyline.end() && first->x + size.x <= whole.x; ++first) {
        int top = 0;
        for (auto span = first; span != skyline.end() && span->x < first->x + size.x; ++span)
            top = std::max(top, span->top);
        if (top + size.y <= whole.y && (!best || top < best->y)) best = glm::ivec2(first->x, top);
    }
    if (!best) return std::nullopt;

    // The part's own span replaces those it covers, and cuts into the last of them.
    const Span placed{best->x, size.x, best->y + size.y};
    const int end = placed.x + placed.width;
    auto first = std::ranges::find(skyline, best->x, &Span::x);
    auto after = first;
    while (after != skyline.end() && after->x + after->width <= end) ++after;
    if (after != skyline.end() && after->x < end) {
        after->width -= end - after->x;
        after->x = end;
    }
    first = skyline.insert(skyline.erase(first, after), placed);
    // Neighbours at the same height are one span.
    if (auto next = first + 1; next != skyline.end() && next->top == first->top) {
        first->width += next->width;
        skyline.erase(next);
    }
    if (first != skyline.begin() && (first - 1)->top == first->top) {
        (first - 1)->width += first->width;
        skyline.erase(first);
    }
    return best;
}

size_t Atlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.source);
    for (int detail : key.details) hash = hash * 1000003 + static_cast<size_t>(detail);
    return hash;
}

}
