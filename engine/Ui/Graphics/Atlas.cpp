#include "engine/Ui/Graphics/Atlas.h"

#include "engine/Core/Async/Jobs.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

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

/// Parts rasterised together, which are placed while the next of them are rasterised: the pictures of all of a
/// screen's parts came to a megabyte.
constexpr size_t RasterizedTogether = 24;

/// For a job that reads the parts that wait, before they go: a part that threw is rasterised again by the next pass,
/// which lets what it throws come out there.
void WaitQuietly(const std::shared_ptr<Jobs::Job>& job) {
    if (!job) return;
    try {
        job->Wait();
    } catch (...) {
    }
}

/// Clear pixels around each part, so that filtering never reaches a neighbour. The page writes them.
constexpr int AtlasGutter = 1;

}

Atlas::~Atlas() {
    Settle();
    SettlePrepared();
}

const AtlasPart& Atlas::Get(const Key& key, std::function<Stamp()> rasterize) {
    static const AtlasPart Clear;
    if (_started) throw std::logic_error("The atlas is rasterising what waits: ask for parts once it has placed them");
    const auto known = _parts.find(key);
    if (_isPreparing) {
        if (known != _parts.end()) return known->second.part;
        AskAhead(key, rasterize);
        return Clear;
    }
    if (known == _parts.end()) {
        if (_waitingAt.emplace(key, _waiting.size()).second) {
            const auto prepared = _prepared.find(key);
            std::optional<Trimmed> trimmed;
            if (prepared != _prepared.end()) trimmed = std::move(_prepared.extract(prepared).mapped());
            _waiting.push_back({key, std::move(rasterize), std::move(trimmed)});
        }
        return Clear;
    }
    Held& held = known->second;
    if (std::exchange(held.askedInFrame, _frame) != _frame) _askedArea += held.area;
    return held.part;
}

void Atlas::Prepare(size_t waiting) {
    Waiting& part = _waiting[waiting];
    if (!part.trimmed) part.trimmed = Trim(part.rasterize());
}

void Atlas::SetPreparing(bool isPreparing) {
    if (_preparing) throw std::logic_error("The atlas is preparing parts: ask for more once it has settled them");
    _isPreparing = isPreparing;
    if (isPreparing) _hasNewToPrepare = false;
}

void Atlas::AskAhead(const Key& key, std::function<Stamp()>& rasterize) {
    if (_waitingAt.contains(key) || _prepared.contains(key) || !_aheadAt.emplace(key, _ahead.size()).second) return;
    _ahead.push_back({key, std::move(rasterize), std::nullopt});
    _hasNewToPrepare = true;
}

void Atlas::StartPreparing() {
    if (_preparing || _ahead.empty()) return;
    _preparing = Jobs::StartEachWhenIdle(_ahead.size(), [this](size_t i) {
        Waiting& part = _ahead[i];
        part.trimmed = Trim(part.rasterize());
    });
}

void Atlas::SettlePrepared() {
    if (const std::shared_ptr<Jobs::Job> preparing = std::exchange(_preparing, {})) preparing->Drop();
    for (Waiting& part : _ahead)
        if (part.trimmed) _prepared.emplace(part.key, std::move(*part.trimmed));
    _ahead.clear();
    _aheadAt.clear();
}

void Atlas::Settle() {
    WaitQuietly(std::exchange(_started, {}));
}

void Atlas::StartRasterizing() {
    if (!_started) _started = Jobs::StartEachLater(_waiting.size(), [this](size_t i) { Prepare(i); });
}

void Atlas::Rasterize() {
    Settle();
    const auto rasterizeFrom = [this](size_t first) { return [this, first](size_t i) { Prepare(first + i); }; };
    // The next two dozen, rasterised while these are placed. Nothing leaves while the workers still read the list.
    // What else they threw comes out in a later pass, which rasterises those parts again.
    std::shared_ptr<Jobs::Job> next;
    const struct WaitOnThrow {
        const std::shared_ptr<Jobs::Job>& job;
        ~WaitOnThrow() {
            if (std::uncaught_exceptions() > 0) WaitQuietly(job);
        }
    } waitOnThrow{next};
    size_t added = 0;
    while (added < _waiting.size() && !_isCrowded) {
        const size_t end = std::min(_waiting.size(), added + RasterizedTogether);
        if (next)
            next->Wait();
        else
            Jobs::ForEach(end - added, rasterizeFrom(added));
        next = nullptr;
        if (end < _waiting.size())
            next = Jobs::StartEach(std::min(_waiting.size() - end, RasterizedTogether), rasterizeFrom(end));
        for (; added < end; ++added) {
            Held held = Add(*_waiting[added].trimmed);
            if (_isCrowded) break;
            held.askedInFrame = _frame;
            _heldArea += held.area;
            _askedArea += held.area;
            _parts.emplace(_waiting[added].key, std::move(held));
        }
    }
    // A part rasterised behind one that found no room keeps its picture until there is room.
    if (next) next->Wait();
    _waiting.erase(_waiting.begin(), _waiting.begin() + static_cast<ptrdiff_t>(added));
    _waitingAt.clear();
    for (size_t i = 0; i < _waiting.size(); ++i) _waitingAt.emplace(_waiting[i].key, i);
}

void Atlas::NextFrame() {
    Settle();
    SettlePrepared();
    _lastFrame = _thisFrame;
    _thisFrame = ++_frame;
    _askedArea = 0;
    _isCrowded = _mayAddPages = _hasLetGo = false;
    _emptied.clear();
    _waiting.clear();
    _waitingAt.clear();
}

void Atlas::MakeRoom() {
    // The parts that the frame has asked for stay where they are, and the others go, once. Where that was done, or
    // none is left to go, the pages are packed afresh; what still finds no room then needs another page.
    const bool fits = WouldFit(0);
    _hasLetGo = fits && !_hasLetGo && LetGoOfPartsAskedBefore(_frame);
    if (fits && !_hasLetGo) StartAfresh();
    _mayAddPages = !_hasLetGo;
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

Atlas::Trimmed Atlas::Trim(const Stamp& stamp) {
    if (stamp.picture.pixels.empty()) return {};
    const Rect shown = ShownTexels(stamp.picture);
    const Pixel middle = stamp.picture.At(stamp.picture.width / 2, stamp.picture.height / 2);
    const glm::ivec2 whole(stamp.picture.width, stamp.picture.height);
    if (shown.IsEmpty()) return {{}, {}, whole, stamp.offset, middle};
    return {PageTexture::Edged(Cropped(stamp.picture, shown)), shown, whole, stamp.offset, middle};
}

Atlas::Held Atlas::Add(Trimmed& stamp) {
    if (stamp.size == glm::ivec2(0)) return {};
    const Vec2 whole(stamp.size);
    const Rect& shown = stamp.shown;
    if (shown.IsEmpty()) return {{nullptr, Rect::FromMinMax({}, whole), {}, stamp.offset, stamp.middle}};
    const glm::ivec2 size = glm::ivec2(shown.Size());

    const glm::ivec2 room = size + 2 * AtlasGutter;
    for (size_t i = 0;; ++i) {
        if (i == _pages.size()) {
            // The room of parts that no frame shows any longer.
            if (LetGoOfPartsAskedBefore(_lastFrame)) {
                i = static_cast<size_t>(-1);
                continue;
            }
            const bool isEmptiedOne = std::ranges::any_of(_emptied, [&](const Page& page) { return page.Fits(room); });
            if (!_mayAddPages && !isEmptiedOne && WouldFit(AreaOf(room))) {
                _isCrowded = true;
                return {};
            }
            NewPage(room);
        }
        if (const std::optional<glm::ivec2> place = _pages[i].Reserve(room)) {
            const glm::ivec2 corner = *place + AtlasGutter;
            _pages[i].texture->WriteEdged(corner, std::move(stamp.edged));
            const Vec2 origin = Vec2(corner) - shown.Min();
            const AtlasPart part{_pages[i].texture.get(), Rect::FromMinMax(origin, origin + whole),
                                 Rect::FromMinMax(corner, corner + size), stamp.offset, stamp.middle};
            return {part, AreaOf(room)};
        }
    }
}

bool Atlas::LetGoOfPartsAskedBefore(uint32_t pass) {
    const size_t gone = std::erase_if(_parts, [&](const auto& entry) {
        const Held& held = entry.second;
        return held.part.texture && held.askedInFrame < pass;
    });
    if (gone == 0) return false;

    // The pages' spaces are found again from the parts that stay.
    for (Page& page : _pages) page.Empty();
    std::vector<bool> isHolding(_pages.size());
    _heldArea = 0;
    for (const auto& [key, held] : _parts) {
        _heldArea += held.area;
        if (!held.part.texture) continue;
        const auto page = std::ranges::find(_pages, held.part.texture,
                                            [](const Page& page) -> const Texture* { return page.texture.get(); });
        isHolding[page - _pages.begin()] = true;
        const Rect& shown = held.part.shown;
        page->Take({glm::ivec2(shown.Min()) - AtlasGutter, glm::ivec2(shown.Max()) + AtlasGutter});
    }
    for (size_t i = _pages.size(); i-- > 0;) {
        if (isHolding[i]) continue;
        _emptied.push_back(std::move(_pages[i]));
        _pages.erase(_pages.begin() + static_cast<ptrdiff_t>(i));
    }
    return true;
}

bool Atlas::WouldFit(int64_t moreArea) const {
    int64_t pagesArea = 0;
    for (const Page& page : _pages) pagesArea += AreaOf(page.texture->Size());
    return static_cast<double>(_askedArea + moreArea) <= FreshFill * static_cast<double>(pagesArea);
}

void Atlas::NewPage(glm::ivec2 room) {
    const glm::ivec2 size = glm::max(room, AtlasPageSize);
    const auto fits = [&](const Page& page) { return page.Fits(size); };
    if (const auto emptied = std::ranges::find_if(_emptied, fits); emptied != _emptied.end()) {
        _pages.push_back(std::move(*emptied));
        _emptied.erase(emptied);
    } else {
        _pages.emplace_back(size);
    }
}

std::optional<glm::ivec2> Atlas::Page::Reserve(glm::ivec2 size) {
    const Space* best = nullptr;
    for (const Space& space : free) {
        if (space.max.x - space.min.x < size.x || space.max.y - space.min.y < size.y) continue;
        if (!best || space.min.y < best->min.y || (space.min.y == best->min.y && space.min.x < best->min.x))
            best = &space;
    }
    if (!best) return std::nullopt;
    const glm::ivec2 corner = best->min;
    Take({corner, corner + size});
    return corner;
}

void Atlas::Page::Take(const Space& taken) {
    std::vector<Space> cut;
    std::erase_if(free, [&](const Space& space) {
        if (!space.Overlaps(taken)) return false;
        if (taken.min.x > space.min.x) cut.push_back({space.min, {taken.min.x, space.max.y}});
        if (taken.max.x < space.max.x) cut.push_back({{taken.max.x, space.min.y}, space.max});
        if (taken.min.y > space.min.y) cut.push_back({space.min, {space.max.x, taken.min.y}});
        if (taken.max.y < space.max.y) cut.push_back({{space.min.x, taken.max.y}, space.max});
        return true;
    });
    // Only the largest spaces are kept, and none too small for a part: of the pieces, one within another is left out,
    // and of two alike the first; then one within a space that the part did not overlap. Those were largest before,
    // and no piece holds them. Such a space can hold a piece only where it meets the part along the edge that cut the
    // piece, or it would overlap the part: only those are asked.
    const auto isLeftOut = [&](const Space& piece) {
        if (glm::any(glm::lessThan(piece.max - piece.min, glm::ivec2(1 + 2 * AtlasGutter)))) return true;
        for (const Space& other : cut)
            if (&other != &piece && other.Holds(piece) && (other != piece || &other < &piece)) return true;
        return false;
    };
    std::vector<Space> beside;
    for (const Space& space : free)
        if (space.max.x == taken.min.x || space.min.x == taken.max.x || space.max.y == taken.min.y ||
            space.min.y == taken.max.y)
            beside.push_back(space);
    for (const Space& piece : cut) {
        if (isLeftOut(piece)) continue;
        const auto holds = [&](const Space& space) { return space.Holds(piece); };
        if (std::ranges::none_of(beside, holds)) free.push_back(piece);
    }
}

size_t Atlas::KeyHash::operator()(const Key& key) const {
    size_t hash = std::hash<const void*>()(key.source);
    for (int detail : key.details) hash = hash * 1000003 + static_cast<size_t>(detail);
    return hash;
}

}
