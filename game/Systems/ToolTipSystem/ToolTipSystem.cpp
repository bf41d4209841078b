/*
 * Shows a bubble with either a text or an image at a target and hides it again after a tap, a call
 * or a delay. Both kinds of content go through Show, which places the bubble, starts the animation
 * and sets the timer. The visible flag drives the canvas group, which on hiding is switched off
 * only when the animation has played back.
 */
#include "game/Systems/ToolTipSystem/ToolTipSystem.h"

#include "engine/Render/Screen.h"
#include "framework/UI/UIUtility.h"
#include "game/Ads/SafeAreaHelper.h"

namespace Ostrand::ToolTipSystem {

using namespace Engine;
using namespace Velmor::UI;

ENGINE_TYPE(ToolTip, Component);
ENGINE_TYPE(ToolTipSystem, Velmor::Core::SingletonBehaviour<ToolTipSystem>);

void ToolTip::Describe(TypeBuilder<ToolTip>& type) {
    type.Field("text", &ToolTip::text)
        .Field("icon", &ToolTip::icon)
        .Field("showHideAnimation", &ToolTip::showHideAnimation)
        .Field("canvasGroup", &ToolTip::canvasGroup)
        .Field("toolTipContainer", &ToolTip::toolTipContainer)
        .Field("toolTipArrow", &ToolTip::toolTipArrow)
        .Field("hideAfterSeconds", &ToolTip::hideAfterSeconds);
}

void ToolTip::ShowTextTooltip(std::string content, const Transform& target) {
    text->SetText(std::move(content));
    Show(target, true);
}

void ToolTip::ShowImageTooltip(Ref<Sprite> sprite, const Transform& target) {
    icon->SetSprite(sprite);
    Show(target, false);
}

void ToolTip::HideTooltip() {
    // A tap leaves the timer running, so its later call finds the bubble hidden already and ends
    // here.
    if (!_isVisible) return;
    // Jumps a half-played opening to its end, so that the closing starts from the fully shown
    // state.
    showHideAnimation->Complete();
    _isVisible = false;
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksTaps(false);
    showHideAnimation->PlayBackward();
}

void ToolTip::OnCreate() {
    // The end of the backward play is where a hidden bubble really goes away, since HideTooltip
    // only clears the flag.
    showHideAnimation->OnRewind.Subscribe(this, &ToolTip::ApplyVisibility);
    ApplyVisibility();
}

void ToolTip::Show(const Transform& target, bool isText) {
    text->GetEntity().SetActive(isText);
    icon->GetEntity().SetActive(!isText);

    const Ref<Canvas> canvas = Canvas::RootOf(GetEntity());
    const Vec2 anchor(target.Position());
    const float shift = UIUtility::GetClampingToScreenPositionOffset(
                            UI::SafeAreaHelper::SafeAreaAboveBanner(Screen::SafeArea(), canvas),
                            UIUtility::GetMinMaxScreenPositions(*canvas, *toolTipContainer, anchor))
                            .x;
    // The arrow moves against the container so that it still points at the target. With a shift of
    // -60 pixels and a scale factor of 2, the container goes 60 pixels left and the arrow 30
    // canvas units right.
    toolTipArrow->SetAnchoredPosition({-shift / canvas->ScaleFactor(), toolTipArrow->AnchoredPosition().y});
    toolTipContainer->GetTransform().SetPosition({anchor.x + shift, anchor.y, 0});

    // Set before the restart, so that a rewind it may report finds the flag true and keeps the
    // bubble shown.
    _isVisible = true;
    ApplyVisibility();
    showHideAnimation->Restart();
    // Without this, the timer of an earlier show would hide the new content too soon.
    _hideTimer.Kill();
    _hideTimer = Tween::Timer(*this, hideAfterSeconds).RealTime().OnComplete(this, &ToolTip::HideTooltip);
}

void ToolTipSystem::Describe(TypeBuilder<ToolTipSystem>& type) {
    type.Field("toolTip", &ToolTipSystem::toolTip);
}

void ToolTipSystem::ShowTooltip(const Transform& target, const LocalizedString& text, Ref<Sprite> sprite) {
    sprite ? toolTip->ShowImageTooltip(sprite, target) : ShowTooltip(target, text.Get());
}

}
