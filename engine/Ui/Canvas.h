#pragma once

#include "engine/Ui/Widget.h"

namespace Engine {

enum class ECanvasMode {
    Overlay,   ///< Covers the screen. World positions on it are pixels of the screen.
    World,     ///< Lies where its transform puts it, read from behind (-z). It is drawn over the scene, under overlays.
    Billboard, ///< As `World`, but always turned to the camera.
};
ENGINE_ENUM(ECanvasMode, Overlay, World, Billboard);

/// The root of a screen. What is below it is drawn in the order of the tree, later over earlier. A canvas inside
/// another only gives its part of the tree a sort order of its own.
class Canvas final : public Widget {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// The running canvases, from the back to the front.
    static std::vector<Ref<Canvas>> All();
    /// The outermost canvas at or above the entity.
    static Ref<Canvas> RootOf(const Entity& entity);

    /// That of the outermost canvas.
    ECanvasMode Mode() const { return RootOf(GetEntity())->mode; }
    /// Higher is in front; among equals, the one enabled later.
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { sortOrder = value; }
    /// Pixels to a unit of an overlay: the most at which all of `referenceSize` fits on the screen.
    float ScaleFactor() const;
    /// From the world to pixels of the screen, before the division by w. Nothing for one that no camera sees.
    std::optional<Mat4> WorldToScreen() const;

    void OnFieldsChanged() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEntityChanged() override { CoverScreen(); }

    void CoverScreen();

    ECanvasMode mode = ECanvasMode::Overlay;
    int sortOrder = 0;
    Vec2 referenceSize{1080, 1920};
};

}
