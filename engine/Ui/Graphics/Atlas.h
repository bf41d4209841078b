#pragma once

#include "engine/Core/Math/Rect.h"
#include "engine/Render/Assets/Texture.h"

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
/// are kept on the device alone, without their clear borders. It holds no more pages than a frame needs: where a part
/// finds no room, and the parts that the frame asks for would fit on the pages held without those that it does not, it
/// starts afresh and the frame is painted again.
class Atlas {
public:
    /// What was rasterised, and whatever else decides how it came out.
    struct Key {
        const void* source;
        std::array<int, 5> details{};

        bool operator==(const Key&) const = default;
    };

    /// Calls `rasterize` only the first time. The part is good until `MakeRoom`; once crowded, a new one is clear.
    const AtlasPart& Get(const Key& key, const std::function<Stamp()>& rasterize);
    /// Between frames.
    void NextFrame();
    /// Whether a part found no room, and was left clear: the frame is to be painted again after `MakeRoom`.
    bool IsCrowded() const { return _isCrowded; }
    /// Starts afresh if the frame's parts alone would fit into the pages held, and else lets it add pages.
    void MakeRoom();

private:
    /// Columns of a page whose parts reach down to the same row.
    struct Span {
        int x = 0;
        int width = 0;
        int top = 0; ///< The first free row under the parts.
    };

    /// Parts go as high as they fit, each under the lowest edge of those above it, left to right: the spans hold that
    /// edge, across the whole width.
    struct Page {
        explicit Page(glm::ivec2 size) : texture(std::make_unique<PageTexture>(size)) { Empty(); }

        std::optional<glm::ivec2> Reserve(glm::ivec2 size);
        void Empty() { skyline = {{0, texture->Size().x, 0}}; }

        std::unique_ptr<PageTexture> texture;
        std::vector<Span> skyline;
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

    Held Add(const Stamp& stamp);
    void StartAfresh();
    /// Whether the parts that the frame has asked for, and this much more, would leave room enough on the pages held
    /// if they alone were there.
    bool WouldFit(int64_t moreArea) const;
    /// One emptied before, if one is large enough.
    void NewPage(glm::ivec2 room);

    std::vector<Page> _pages;
    /// Emptied by the last fresh start, for the pages to come: the device keeps their textures.
    std::vector<Page> _emptied;
    std::unordered_map<Key, Held, KeyHash> _parts;
    uint32_t _frame = 1;
    /// Of the parts held, those that the frame has asked for.
    int64_t _heldArea = 0;
    int64_t _askedArea = 0;
    bool _isCrowded = false;
    bool _mayAddPages = false;
};

}
