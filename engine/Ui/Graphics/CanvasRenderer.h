#pragma once

#include "engine/Render/Overlay.h"
#include "engine/Scene/Entity.h"
#include "engine/Ui/Graphics/Atlas.h"

#include <vector>

namespace Engine {

/// Paints the canvases into the overlay of each frame that is drawn.
class CanvasRenderer final : public Object {
public:
    CanvasRenderer();

    /// From now until shutdown. The first canvas sees to it.
    static void Start();
    /// Has the parts of a screen that is not shown yet rasterised ahead, a little in each frame while the workers are
    /// idle, until it shows or all are: its first frame then only places them. Until `StopPreparing`.
    static void Prepare(const Entity& screen);
    static void StopPreparing(const Entity& screen);

private:
    /// Over what the renderer put into the overlay before. The parts that are new are left clear, and rasterised while
    /// the cameras draw.
    void Paint(Overlay& overlay);
    /// Once they are in, the frame is painted again.
    void Finish(Overlay& overlay);
    void PaintCanvases(Overlay& overlay);
    /// The screens to prepare, painted ahead into an overlay of their own, which is then dropped.
    void PaintAhead();

    struct Preparing {
        Ref<Entity> screen;
        bool isDone = false;
    };

    Atlas _atlas;
    /// What the overlay held before the canvases were painted into it.
    Overlay _beneath;
    std::vector<Preparing> _preparing;
    Overlay _ahead;
};

}
