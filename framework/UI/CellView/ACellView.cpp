/*
 * Shows and hides a list cell by scaling it. Show and Hide record the wanted state first, then let
 * Animate bring scale and activity in line with it.
 */
#include "framework/UI/CellView/ACellView.h"

namespace Velmor::UI {

using namespace Engine;

ENGINE_TYPE(ACellView, Component);

void ACellView::Describe(TypeBuilder<ACellView>& type) {
    type.Field("clickArea", &ACellView::clickArea)
        .Field("scaleTime", &ACellView::scaleTime)
        .Field("hideStartScale", &ACellView::hideStartScale)
        .Field("showStartScale", &ACellView::showStartScale)
        .Field("selectedVisuals", &ACellView::selectedVisuals);
}

void ACellView::Show(bool instant) {
    const bool wasVisible = std::exchange(_isVisible, true);
    // A cell that is still growing is left to finish; one already at rest is just set to full size
    // again below.
    if (wasVisible && _scaling.IsPlaying()) return;
    Animate(instant || wasVisible, showStartScale, true);
    if (wasVisible) return;
    // Data set while the cell was hidden has not been drawn yet, so it is drawn now, before
    // OnShow.
    Redraw();
    OnShow();
}

void ACellView::Hide(bool instant) {
    const bool wasVisible = std::exchange(_isVisible, false);
    // Hiding a hidden cell ends a shrink that is still running, but OnHide is not called twice.
    Animate(instant || !wasVisible, hideStartScale, false);
    if (wasVisible) OnHide();
}

void ACellView::SetSelected(bool selected) {
    _isSelected = selected;
    if (selectedVisuals) selectedVisuals->SetActive(selected);
}

void ACellView::Clear() {
    _cellIndex = -1;
    Hide(true);
}

void ACellView::OnCreate() {
    clickArea->OnClick.Subscribe(this, [this] { OnCellClicked(*this); });
}

void ACellView::Animate(bool instant, float from, bool isShown) {
    // An earlier tween would go on changing the same scale.
    _scaling.Kill();
    const float to = isShown ? 1 : 0;
    const bool isAnimated = !instant && scaleTime > 0;
    GetTransform().SetLocalScale(Vec3(isAnimated ? from : to));
    // A shrinking cell has to stay active until its tween ends; without animation it is switched
    // off at once.
    GetEntity().SetActive(isAnimated || isShown);
    if (!isAnimated) return;
    _scaling = Tween::ScaleTo(GetTransform(), to, scaleTime).Ease(EEase::Linear).OnComplete(this, [this] {
        GetEntity().SetActive(_isVisible);
    });
}

}
