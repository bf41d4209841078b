/*
 * Switches canvas groups and converts between canvas sizes, screen pixels and world positions.
 */
#include "framework/UI/UIUtility.h"

namespace Velmor::UI::UIUtility {

using namespace Engine;

void SetActive(Ref<CanvasGroup> group, bool active) {
    if (group) group->SetShown(active);
}

void SetVisible(Ref<CanvasGroup> group, bool isVisible) {
    if (group) group->SetAlpha(isVisible ? 1 : 0);
}

Rect GetMinMaxScreenPositions(const Canvas& canvas, const UiRect& rect, Vec2 screenPosition) {
    const Vec2 size = rect.Size() * canvas.ScaleFactor();
    const Vec2 min = screenPosition - size * rect.Pivot();
    return Rect::FromMinMax(min, min + size);
}

Vec2 GetClampingToScreenPositionOffset(const Rect& safeArea, const Rect& covered) {
    // Zero when the far edge fits: a safe edge at 1000 and a covered edge at 1040 give -40.
    const Vec2 back = glm::min(safeArea.Max() - covered.Max(), Vec2(0));
    // The near edge wins when both overflow.
    return {covered.x < 0 ? -covered.x : back.x, covered.y < 0 ? -covered.y : back.y};
}

Vec2 WorldToCanvasPosition(const Canvas& canvas, Vec3 worldPosition, Ref<Camera> camera) {
    const Vec2 inView((camera ? camera : Camera::Main())->WorldToViewport(worldPosition));
    // The viewport's middle is 0.5, so 0.75 across a canvas 1000 wide gives 250.
    return (inView - 0.5f) * UiRect::Of(canvas.GetEntity()).Size();
}

}
