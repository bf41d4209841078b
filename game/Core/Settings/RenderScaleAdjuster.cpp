/*
 * Turns a target density into a render scale and passes it to the renderer.
 */
#include "game/Core/Settings/RenderScaleAdjuster.h"

#include "engine/Render/Renderer.h"
#include "engine/Render/Screen.h"

namespace Ostrand::Core {

using namespace Engine;

void RenderScaleAdjuster::SetRenderScale(float targetDPI) {
    _targetDPI = targetDPI;
    AdjustRenderScale();
}

void RenderScaleAdjuster::AdjustRenderScale() const {
    // At a target of 260, a density of 520 gives 0.5, 200 is capped at 1, and 0 skips the division
    // and gives 1.
    Renderer::SetRenderScale(Screen::Dpi() > 0 ? std::clamp(_targetDPI / Screen::Dpi(), 0.5f, 1.0f) : 1);
}

}
