#pragma once

#include "engine/Core/Async/Jobs.h"
#include "engine/Core/Math/Rect.h"
#include "engine/Render/Assets/Texture.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A picture with the place of its top left corner, in pixels right of and above the point that it is drawn at.
struct Stamp {
    Picture picture;
    glm::ivec2 offset{0};
};

/// Where a stamp lies in the atlas. Only the texels of `shown` are kept there: the rest of the stamp is clear, and its
/// place may hold other parts.
struct AtlasPart {
    const Texture* texture = nullptr;
    Rect pixels; ///< The whole stamp, from the top left of the texture.
    Rect shown;  ///< Its texels that are not clear, and a clear one round them within the stamp.
    glm::ivec2 offset{0};
    Pixel middle; ///< The pixel at its middle, since the texture keeps none in memory.
};

/// Keeps rasterised sprites and glyphs side by side on a few textures, so that a screen takes few draws. Their pixels
/// are kept on the device alone, without their clear borders. A part that a pass over the frame asks for first waits,
/// and is clear in that pass: those that a pass left waiting are rasterised together, on several threads, and the frame
/// is painted again. It holds no more pages than a frame needs: where a part
/// finds no room, it lets go of the parts that neither this frame nor the one before it asked for, and new parts take
/// their room. Where that leaves no room either, and the parts that the frame asks for would fit on the pages held
/// without those that it does not, those go once it has asked for all of its own, and the frame is painted again: the
/// parts that it asked for stay, and only what found no room is rasterised then. Where nothing else was held, or what
/// stays leaves too little room in one piece, the pages are packed afresh and the frame is painted once more.
class Atlas {
public:
    /// What was rasterised, and whatever else decides how it came out.
    struct Key {
        const void* source;
        std::array<int, 5> details{};

        bool operator==(const Key&) const = default;
    };

    Atlas() = default;
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas();

    /// The part, good until `Rasterize` or `MakeRoom`; or, the first time, a clear one, and the part waits to be
    /// rasterised. `rasterize` is called once, later and on any thread: it holds what it reads.
    const AtlasPart& Get(const Key& key, std::function<Stamp()> rasterize);
    /// While a screen that is not shown yet is painted, the parts that it asks for are rasterised ahead, on the workers
    /// when they are idle, and kept for the frame that first asks for them: that frame only places them. The parts
    /// held are answered as they are, and not counted as asked for; the others are clear.
    void SetPreparing(bool isPreparing);
    bool IsPreparing() const { return _isPreparing; }
    /// Whether the pass since `SetPreparing(true)` asked for a part that is neither held nor prepared.
    bool HasNewToPrepare() const { return _hasNewToPrepare; }
    /// Has what was asked for while preparing rasterised, as the workers find the time, until `SettlePrepared`.
    void StartPreparing();
    /// Keeps what was rasterised ahead, and lets go of the rest, which its screen asks for again: before anything that
    /// the parts read may go.
    void SettlePrepared();
    /// Whether a part is waiting: the frame is to be painted again after `Rasterize`.
    bool IsWaiting() const { return !_waiting.empty(); }
    /// Has the parts that wait rasterised on the workers, behind the work that they were given before, while this
    /// thread goes on: the cameras draw meanwhile. Nothing is asked of the atlas until `Rasterize`.
    void StartRasterizing();
    /// Rasterises the parts that wait, and adds them in the order that they were asked for. One may find no room, and
    /// then it and those after it wait on.
    void Rasterize();
    /// Between frames.
    void NextFrame();
    /// Whether a part found no room, and was left clear: the frame is to be painted again after `MakeRoom`.
    bool IsCrowded() const { return _isCrowded; }
    /// Lets go of the parts that the frame has not asked for, or starts afresh, if the frame's parts alone would fit
    /// into the pages held; else, or once started afresh, lets it add pages. A frame may be crowded again after the
    /// first.
    void MakeRoom();

private:
    /// Texels of a page, from the top left: the corner in them and the one past them.
    struct Space {
        glm::ivec2 min{0};
        glm::ivec2 max{0};

        bool operator==(const Space&) const = default;
        // Each coordinate apart: the vectors' own comparisons take several times as long, and a crowded page asks
        // these of each of its spaces for each part.
        bool Overlaps(const Space& other) const {
            return min.x < other.max.x && min.y < other.max.y && other.min.x < max.x && other.min.y < max.y;
        }
        bool Holds(const Space& other) const {
            return min.x <= other.min.x && min.y <= other.min.y && other.max.x <= max.x && other.max.y <= max.y;
        }
    };

    /// Each part goes as high as it fits, then as far left. The page keeps every largest space that no part takes, and
    /// those may overlap: a part taken out of one cuts each that it overlaps into the largest spaces left beside it.
    struct Page {
        explicit Page(glm::ivec2 size) : texture(std::make_unique<PageTexture>(size)) { Empty(); }

        std::optional<glm::ivec2> Reserve(glm::ivec2 size);
        void Take(const Space& taken);
        void Empty() { free = {{{0, 0}, texture->Size()}}; }
        bool Fits(glm::ivec2 size) const { return glm::all(glm::greaterThanEqual(texture->Size(), size)); }

        std::unique_ptr<PageTexture> texture;
        std::vector<Space> free;
    };

    struct Held {
        AtlasPart part;
        /// Texels that it takes on its page, with its gutter.
        int64_t area = 0;
        uint32_t askedInFrame = 0;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    /// A stamp without its clear border, as the page takes it.
    struct Trimmed {
        Picture edged;
        Rect shown; ///< Of the stamp, what is kept.
        glm::ivec2 size{0};
        glm::ivec2 offset{0};
        Pixel middle;
    };

    struct Waiting {
        Key key;
        std::function<Stamp()> rasterize;
        std::optional<Trimmed> trimmed;
    };

    static Trimmed Trim(const Stamp& stamp);
    /// Rasterises and trims that waiting part, unless it was before. On any thread.
    void Prepare(size_t waiting);
    /// What the painting of a screen not shown yet asked for.
    void AskAhead(const Key& key, std::function<Stamp()>& rasterize);
    /// For what was started ahead, which reads the parts that wait.
    void Settle();
    /// Takes the stamp's picture where it finds room.
    Held Add(Trimmed& stamp);
    /// Of the parts on pages, those last asked for before that pass, and answers whether any went. A page left with
    /// none goes with the next frame unless a part takes it again.
    bool LetGoOfPartsAskedBefore(uint32_t pass);
    void StartAfresh();
    /// Whether the parts that the frame has asked for, and this much more, would leave room enough on the pages held
    /// if they alone were there.
    bool WouldFit(int64_t moreArea) const;
    /// One emptied before, if one is large enough.
    void NewPage(glm::ivec2 room);

    std::vector<Page> _pages;
    /// Emptied in this frame, for the pages to come: the device keeps their textures.
    std::vector<Page> _emptied;
    std::unordered_map<Key, Held, KeyHash> _parts;
    /// In the order that they were asked for, and where each is in that list.
    std::vector<Waiting> _waiting;
    std::unordered_map<Key, size_t, KeyHash> _waitingAt;
    /// Rasterising what waits, as `StartRasterizing` started it.
    std::shared_ptr<Jobs::Job> _started;
    /// Asked for ahead in this frame, and rasterised when the workers are idle; then kept until a frame asks for them.
    std::vector<Waiting> _ahead;
    std::unordered_map<Key, size_t, KeyHash> _aheadAt;
    std::shared_ptr<Jobs::Job> _preparing;
    std::unordered_map<Key, Trimmed, KeyHash> _prepared;
    bool _isPreparing = false;
    bool _hasNewToPrepare = false;
    /// Counts each pass over a frame's canvases: a frame that is painted again takes two.
    uint32_t _frame = 1;
    /// The first pass of this frame, and of the one before it.
    uint32_t _thisFrame = 1;
    uint32_t _lastFrame = 1;
    /// Of the parts held, those that the frame has asked for.
    int64_t _heldArea = 0;
    int64_t _askedArea = 0;
    bool _isCrowded = false;
    bool _mayAddPages = false;
    /// Whether this frame's crowded pass let go of the parts that it did not ask for.
    bool _hasLetGo = false;
};

}
