#pragma once

#include "engine/Core/Objects/Event.h"
#include "engine/Render/Overlay.h"

namespace Engine {

/// Turns the running cameras and the overlay into pixels. Drawing never changes the state of the game.
class Renderer {
public:
    /// Raised for each frame that is drawn, to fill what lies over the cameras.
    static inline GlobalEvent<Overlay&> OnOverlay;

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
