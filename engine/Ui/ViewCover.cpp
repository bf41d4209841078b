/*
 * Keeps a list of the enabled covers, from which Reach finds how far they come in from an edge.
 */
#include "engine/Ui/ViewCover.h"

#include "engine/Core/Objects/Global.h"
#include "engine/Render/Screen.h"
#include "engine/Ui/CanvasGroup.h"

namespace Engine {

ENGINE_TYPE(ViewCover, Widget);

namespace {

Global<std::vector<Ref<ViewCover>>> runningViewCovers;

}

void ViewCover::Describe(TypeBuilder<ViewCover>& type) {
    type.Field("edge", &ViewCover::edge);
}

float ViewCover::Reach(ECoveredEdge edge) {
    float reach = 0;
    for (const Ref<ViewCover>& cover : *runningViewCovers) {
        if (cover->edge != edge || !cover->IsShown()) continue;
        const Rect covered = cover->GetRect().ScreenRect();
        // Measures to the strip's inner side: on a screen 1080 high, a strip whose bottom is at
        // 960 reaches 120. Strips that overlap are not added up; the deepest counts.
        const float from = edge == ECoveredEdge::Top ? Screen::Size().y - covered.y : Screen::Size().x - covered.x;
        reach = std::max(reach, from);
    }
    return reach;
}

void ViewCover::OnEnable() {
    runningViewCovers->push_back(this);
}

void ViewCover::OnDisable() {
    // Reach does not ask whether a cover is enabled, so a disabled one must leave the list.
    std::erase(*runningViewCovers, this);
}

bool ViewCover::IsShown() const {
    for (Ref<Entity> entity = &GetEntity(); entity; entity = entity->Parent())
        if (const Ref<CanvasGroup> group = entity->GetComponent<CanvasGroup>(); group && group->Alpha() <= 0)
            return false;
    return true;
}

}
