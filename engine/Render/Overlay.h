#pragma once

#include "engine/Core/Math/Rect.h"
#include "engine/Render/Assets/Texture.h"

#include <span>

namespace Engine {

struct OverlayVertex {
    Vec2 position; ///< In pixels from the bottom left of the screen.
    Vec2 uv;       ///< From the top left of the texture.
    Color color;   ///< Multiplies the texture.
};

/// Flat triangles over everything that the cameras drew, each blended over those before it, whichever way it winds.
/// Triangles with the same texture, clip and sampling are drawn in one go: those added later join an earlier batch
/// when nothing drawn between overlaps them, so that the draws do not take turns between the two ways of sampling.
class Overlay {
public:
    /// The two triangles of a quad whose four corners run round it.
    static constexpr std::array<uint32_t, 6> QuadIndices{0, 1, 2, 0, 2, 3};

    struct Batch {
        Ref<const Texture> texture;
        std::optional<Rect> clip;
        /// Each pixel shows one texel whole, so the nearest texel is sampled, which costs less than filtering.
        bool isTexelForPixel = false;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
        /// Round all of its triangles, within its clip or not.
        Rect bounds;
    };

    /// An upright quad of solid colour, plain or of what a camera films, which hides all before its first index.
    struct Cover {
        Rect rect;
        Ref<const Texture> texture;
        uint32_t firstIndex = 0;
    };

    /// What is added from now on shows only within this part of the screen.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    /// `indices` count from the first of `vertices`. Without a texture, pixels cost far less: leave it out of a large
    /// plain area. Along an axis where `alike` holds, all the texels that the triangles show are alike, as along a
    /// stretched slice of a sliced picture: the nearest texel there is what filtering would make of them, at any scale.
    void AddTriangles(const Texture* texture, std::span<const OverlayVertex> vertices,
                      std::span<const uint32_t> indices, glm::bvec2 alike = glm::bvec2(false));
    /// The corners run round it.
    void AddQuad(const Texture* texture, const std::array<OverlayVertex, 4>& corners,
                 glm::bvec2 alike = glm::bvec2(false));
    /// Once the film's size is known: it is sampled at the nearest texels where its quads show a texel to a pixel.
    void SampleFilm(const RenderTexture& film, glm::ivec2 drawnSize);
    /// Keeps the memory, for the next frame.
    void Clear();

    std::span<const OverlayVertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }
    /// Those quads in the order they were added, each within its clip.
    std::span<const Cover> Covers() const { return _covers; }

private:
    std::optional<Rect> _clip;
    std::vector<OverlayVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Cover> _covers;
    /// Nothing joins a batch before the one of the last cover, whose first index marks all that it hides.
    size_t _firstOpenBatch = 0;
};

}
