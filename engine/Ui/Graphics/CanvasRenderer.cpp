/*
 * Paints the graphics of the seen canvases in passes: the first finds which atlas parts are new,
 * and Finish rasterises those and paints again until none waits. A frame whose first pass finds
 * nothing new also paints the screens given to Prepare, just to learn which parts they need.
 * Between StartRasterizing and Rasterize nothing may ask the atlas for a part, since Get throws
 * then.
 */
#include "engine/Ui/Graphics/CanvasRenderer.h"

#include "engine/Render/Renderer.h"
#include "engine/Ui/CanvasElement.h"
#include "engine/Ui/Graphics/Graphic.h"
#include "engine/Ui/Graphics/Painter.h"
#include "engine/Ui/Layout/Layout.h"
#include "engine/Ui/Text/Label.h"

#include <algorithm>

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

void CanvasRenderer::Prepare(const Entity& screen) {
    std::vector<Preparing>& preparing = canvasRenderer->_preparing;
    // Asking again for a screen keeps its entry, and isDone with it.
    if (std::ranges::none_of(preparing, [&](const Preparing& each) { return each.screen.Get() == &screen; }))
        preparing.push_back({Ref<Entity>(const_cast<Entity&>(screen))});
}

void CanvasRenderer::StopPreparing(const Entity& screen) {
    std::erase_if(canvasRenderer->_preparing, [&](const Preparing& each) { return each.screen.Get() == &screen; });
}

void CanvasRenderer::Paint(Overlay& overlay) {
    Layout::Update();
    _atlas.NextFrame();
    _beneath = overlay;
    PaintCanvases(overlay);
    // A frame that brings new parts of its own has no time to spare.
    if (_atlas.IsWaiting())
        _atlas.StartRasterizing();
    else
        PaintAhead();
}

void CanvasRenderer::PaintAhead() {
    std::erase_if(_preparing, [](const Preparing& each) { return !each.screen; });
    for (Preparing& each : _preparing) {
        // A screen that shows asks for its own parts.
        if (each.isDone || each.screen->IsActive()) continue;
        _atlas.SetPreparing(true);
        for (const CanvasElement& element : CanvasElement::Within(*each.screen)) {
            for (const std::unique_ptr<Component>& component : element.rect->GetEntity().Components()) {
                const auto* graphic = dynamic_cast<const Graphic*>(component.get());
                // Comes before the checks below, so a label that is disabled or has no ink gets
                // this too.
                if (auto* label = dynamic_cast<Label*>(component.get())) label->TranslateAhead();
                if (!graphic || !graphic->IsEnabled() || !graphic->HasInk()) continue;
                Painter painter(_ahead, _atlas, element);
                Guarded(graphic, [&] { graphic->Paint(painter); });
            }
        }
        _ahead.Clear();
        // The pass that lists new parts leaves this false; a later frame's pass, which finds them
        // prepared, sets it.
        each.isDone = !_atlas.HasNewToPrepare();
        _atlas.SetPreparing(false);
    }
    // Once, after all the screens: SetPreparing throws while this job is held.
    _atlas.StartPreparing();
}

void CanvasRenderer::Finish(Overlay& overlay) {
    // Parts that were new, or found no room, were left clear: the frame is painted again once they are in.
    while (_atlas.IsWaiting()) {
        _atlas.Rasterize();
        // If the 6th of 10 parts finds no room, it and the four after it still wait, so the loop
        // goes round again.
        if (_atlas.IsCrowded()) _atlas.MakeRoom();
        // Without this the new pass would lie on top of the last one, and translucent graphics
        // would show twice.
        overlay = _beneath;
        PaintCanvases(overlay);
    }
    // What it reads may go with the next step.
    _atlas.SettlePrepared();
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
    // A clip left by the last graphic would otherwise hold for what is added next.
    overlay.SetClip(std::nullopt);
}

}
