#pragma once

#include "engine/Render/Overlay.h"
#include "engine/Ui/Graphics/Atlas.h"

namespace Engine {

/// Paints the canvases into the overlay of each frame that is drawn.
class CanvasRenderer final : public Object {
public:
    CanvasRenderer();

    /// From now until shutdown. The first canvas sees to it.
    static void Start();

private:
    /// Over what the renderer put into the overlay before.
    void Paint(Overlay& overlay);
    void PaintCanvases(Overlay& overlay);

    Atlas _atlas;
};

}
