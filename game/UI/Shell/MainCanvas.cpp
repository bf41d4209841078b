/*
 * Registers the Canvas on its own entity with MainCanvasProvider at creation, or logs an error if
 * there is none.
 */
#include "game/UI/Shell/MainCanvas.h"

#include "engine/Core/Log.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(MainCanvas, Component);

void MainCanvas::OnCreate() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>())
        MainCanvasProvider::Instance().RegisterProvider(canvas);
    else
        Log::Error("MainCanvas: Canvas component is missing.");
}

}
