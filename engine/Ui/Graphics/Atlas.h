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
/// are kept on the device alone, without their clear borders.
class Atlas {
public:
    /// What was rasterised, and whatever else decides how it came out.
    struct Key {
        const void* source;
        std::array<int, 5> details{};

        bool operator==(const Key&) const = default;
    };

    /// Calls `rasterize` only the first time. The part is good until `Trim`.
    const AtlasPart& Get(const Key& key, const std::function<Stamp()>& rasterize);
    /// Between frames: starts afresh once there has piled up much more than a frame needs.
    void Trim();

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
        explicit Page(glm::ivec2 size) : texture(std::make_unique<PageTexture>(size)), skyline{{0, size.x, 0}} {}

        std::optional<glm::ivec2> Reserve(glm::ivec2 size);

        std::unique_ptr<PageTexture> texture;
        std::vector<Span> skyline;
    };

    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    AtlasPart Add(const Stamp& stamp);

    std::vector<Page> _pages;
    std::unordered_map<Key, AtlasPart, KeyHash> _parts;
    size_t _pagesNeeded = 0; ///< By the first frame after the last fresh start.
    bool _isFresh = true;
};

}
