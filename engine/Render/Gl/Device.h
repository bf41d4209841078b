#pragma once

#include "engine/Render/Drawables/DrawList.h"
#include "engine/Render/Gl/DeviceCopies.h"
#include "engine/Render/Gl/Program.h"
#include "engine/Render/Gl/Shaders.h"
#include "engine/Render/Gl/UniformBlocks.h"

#include <vector>

namespace Engine {

/// Draws lists and overlays with OpenGL. It is made, used and destroyed while the window's context is current.
class Device {
public:
    Device();

    /// Those of the window: 0 if it does not smooth edges.
    static int WindowSamples();

    /// What follows is drawn into `target`, or into the window for null.
    void Target(const Framebuffer* target);
    /// Clears the depth, and the colour if one is given.
    void Clear(std::optional<Color> color);
    void Draw(const DrawList& list, const Mat4& worldToClip);
    /// From that index of the overlay's on.
    void Draw(const Overlay& overlay, uint32_t firstIndex = 0);
    /// Has the driver prepare one more way of drawing, which would otherwise stall the frame that first needs it.
    /// Leaves a mark on the target.
    void WarmUpNext();

    DeviceCopies& Copies() { return _copies; }

private:
    enum class EPass { Opaque, Blended, Overlay };
    enum class ESampling { None, Clamped, Nearest, Repeated };

    void DrawSpeck(EPass pass, ESampling sampling, const Texture* texture);
    /// Draws the range, and hands the driver what it holds once that is many triangles.
    void Submit(const Geometry& geometry, uint32_t firstIndex, uint32_t indexCount);
    /// Has the driver start to fill what it holds, without waiting for it.
    void HandOver();
    void Use(EPass pass, const Texture* texture);
    /// Of a camera at `eye`, which what is drawn unlit does not need.
    Shaders::ViewBlock ViewOf(const Mat4& toClip, Vec3 eye = {}) const;
    static Shaders::ItemBlock BlockOf(const DrawList::Item& item);
    /// For draws that all read the same values.
    void SetBlocks(const Shaders::ViewBlock& view, const Shaders::ItemBlock& item);
    /// Which of the item's faces are drawn.
    void SetFaces(const DrawList::Item& item) const;
    void SetClip(const std::optional<Rect>& clip) const;

    DeviceCopies _copies;
    std::array<std::optional<Program>, 2> _programs; ///< Without a texture, and with one.
    GlSampler _nearestTexel;                         ///< For an overlay's quads that show a texel to a pixel.
    Geometry _loose;
    Geometry _overlay;
    UniformBlocks _blocks;
    std::vector<UniformBlocks::Range> _itemBlocks; ///< Of the list drawn, in its order.
    const Program* _program = nullptr; ///< Since the call began: other code may use a program between calls.
    uint32_t _unfilledTriangles = 0;
    /// A framebuffer is drawn upside down, which puts its top row first as in every other texture.
    bool _isFlipped = false;
    glm::ivec2 _targetSize{0};
    size_t _warmedCount = 0;
};

}
