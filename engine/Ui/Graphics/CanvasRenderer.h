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
    /// Over what the renderer put into the overlay before. The parts that are new are left clear, and rasterised while
    /// the cameras draw.
    void Paint(Overlay& overlay);
    /// Once they are in, the frame is painted again.
    void Finish(Overlay& overlay);
    void PaintCanvases(Overlay& overlay);

    Atlas _atlas;
    /// What the overlay held before the canvases were painted into it.
    Overlay _beneath;
};

}
