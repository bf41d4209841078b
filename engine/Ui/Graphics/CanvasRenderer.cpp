#include "engine/Ui/Graphics/CanvasRenderer.h"

#include "engine/Render/Renderer.h"
#include "engine/Ui/Graphics/Graphic.h"
#include "engine/Ui/Graphics/Painter.h"
#include "engine/Ui/Layout/Layout.h"

namespace Engine {

namespace {

Global<CanvasRenderer> canvasRenderer;

}

CanvasRenderer::CanvasRenderer() {
    Renderer::OnOverlay.Subscribe(this, &CanvasRenderer::Paint);
    Renderer::OnCamerasDrawn.Subscribe(this, &CanvasRenderer::Finish);
}

void CanvasRenderer::Start() {
    *canvasRenderer;
}

void CanvasRenderer::Paint(Overlay& overlay) {
    Layout::Update();
    _atlas.NextFrame();
    _beneath = overlay;
    PaintCanvases(overlay);
    if (_atlas.IsWaiting()) _atlas.StartRasterizing();
}

void CanvasRenderer::Finish(Overlay& overlay) {
    // Parts that were new, or found no room, were left clear: the frame is painted again once they are in.
    while (_atlas.IsWaiting()) {
        _atlas.Rasterize();
        if (_atlas.IsCrowded()) _atlas.MakeRoom();
        overlay = _beneath;
        PaintCanvases(overlay);
    }
}

void CanvasRenderer::PaintCanvases(Overlay& overlay) {
    for (const CanvasElement& element : CanvasElement::Seen()) {
        for (const std::unique_ptr<Component>& component : element.rect->GetEntity().Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->IsRunning() || !graphic->HasInk()) continue;
            Painter painter(overlay, _atlas, element);
            Guarded(graphic, [&] { graphic->Paint(painter); });
        }
    }
    overlay.SetClip(std::nullopt);
}

}
