#pragma once

#include "engine/Core/Objects/Event.h"
#include "engine/Render/Overlay.h"

namespace Engine {

/// Turns the running cameras and the overlay into pixels. Drawing never changes the state of the game.
class Renderer {
public:
    /// Raised for each frame that is drawn, to fill what lies over the cameras, before they draw: what it shows of
    /// them, and what it hides, decide what they draw. Work that it starts may go on while they draw.
    static inline GlobalEvent<Overlay&> OnOverlay;
    /// Raised once they have drawn, before the overlay is: to finish that work, which may fill the overlay again from
    /// where it began. It shows and hides the same of the cameras, and may add textured triangles where it had none.
    static inline GlobalEvent<Overlay&> OnCamerasDrawn;
    /// Both, in turn: an overlay as a frame would draw it.
    static void FillOverlay(Overlay& overlay);

    /// Draws into the window, whose owner then presents it.
    static void DrawFrame();
    /// The screen as it would be now, with smooth edges. Needs a window, which may be offscreen.
    static Picture TakePicture();
    static void SavePicture(const std::filesystem::path& png) { TakePicture().SavePng(png); }

    /// The share of the screen's width and height at which cameras draw, from 0.1 to 1. The overlay stays sharp.
    static float RenderScale();
    static void SetRenderScale(float scale);
};

}
