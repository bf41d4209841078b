/*
 * Moves a stunned guard's timer in every late frame to a spot that no overlay element covers. The
 * covers are collected afresh as screen rectangles, then the offsets in `places` are tried in
 * order from the guard's position, and the first whose screen rectangle overlaps no cover wins.
 * The timer's entity must be a child of the guard's.
 */
#include "game/Game/Objects/Police/StunTimerPlacement.h"

#include "engine/Core/Math/Rect.h"
#include "engine/Core/Text/Text.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Entity.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Graphics/Graphic.h"
#include "engine/Ui/UiQuery.h"
#include "engine/Ui/UiRect.h"

#include <algorithm>

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(StunTimerPlacement, Component);

namespace {

/// The rectangles of what the screens show over the level that a player reads or presses: words, controls and panels,
/// but not the tap areas and dimmers that lie over all of it.
std::vector<Rect> StunTimerCovers() {
    std::vector<Rect> covers;
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    for (const VisibleElement& element : UiQuery::Visible()) {
        const Ref<Canvas> canvas = Canvas::RootOf(*element.entity);
        if (!canvas || canvas->Mode() != ECanvasMode::Overlay) continue;
        const Ref<Graphic> graphic = element.entity->GetComponent<Graphic>();
        const bool isSolid = graphic && graphic->HasInk() && graphic->BlocksTaps();
        if (!element.isControl && !isSolid && Text::Trim(element.text).empty()) continue;
        // An element that fills the screen once clipped to it is skipped, or no place could be
        // clear: on a 1080 by 1920 screen, a dimmer of 1200 by 2000 around it clips to exactly
        // 1080 by 1920.
        if (element.rect.Intersection(screen).Size() == screen.Size()) continue;
        covers.push_back(element.rect);
    }
    return covers;
}

}

void StunTimerPlacement::Describe(TypeBuilder<StunTimerPlacement>& type) {
    type.Field("places", &StunTimerPlacement::places);
}

void StunTimerPlacement::OnLateFrame() {
    const Ref<Entity> guard = GetEntity().Parent();
    if (places.empty() || !guard) return;
    const Vec3 feet = guard->GetTransform().Position();
    const std::vector<Rect> covers = StunTimerCovers();
    const UiRect& rect = UiRect::Of(GetEntity());
    for (const Vec3& place : places) {
        // The timer has to move first, because its screen rectangle is measured where it stands.
        GetTransform().SetPosition(feet + place);
        const Rect shown = rect.ScreenRect();
        if (std::ranges::none_of(covers, [&](const Rect& cover) { return cover.Overlaps(shown); })) return;
    }
    // With every place covered, the timer rests at the first.
    GetTransform().SetPosition(feet + places.front());
}

}
