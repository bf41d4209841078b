/*
 * Works out the screen rectangle left to the level by trimming the safe area on three sides; the
 * left edge stays that of the safe area.
 */
#include "game/UI/Hud/PlayArea.h"

#include "engine/Render/Screen.h"
#include "engine/Ui/ViewCover.h"
#include "game/Ads/SafeAreaHelper.h"
#include "game/UI/Shell/MainCanvas.h"

#include <algorithm>

namespace Ostrand::UI {

using namespace Engine;

Rect PlayArea::OnScreen() {
    const Rect safe = Screen::SafeArea();
    const Ref<Canvas> canvas = MainCanvasProvider::Instance().ProvidedValue();
    const float bottom = canvas ? SafeAreaHelper::SafeAreaAboveBanner(safe, canvas).y : safe.y;
    // The lower limit wins: on a 2000 pixel high screen with a safe top of 1950 and a cover of
    // 120, the top is 1880.
    const float top = std::min(safe.Max().y, Screen::Size().y - ViewCover::Reach(ECoveredEdge::Top));
    const float right = std::min(safe.Max().x, Screen::Size().x - ViewCover::Reach(ECoveredEdge::Right));
    return Rect::FromMinMax({safe.x, bottom}, {right, top});
}

}
