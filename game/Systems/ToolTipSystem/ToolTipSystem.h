#pragma once

#include "engine/Animation/Tween.h"
#include "engine/Animation/TweenAnimation.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphics/Image.h"
#include "engine/Ui/Pointer/PointerHandlers.h"
#include "engine/Ui/Text/Label.h"
#include "engine/Ui/UiRect.h"
#include "framework/Core/Providers/SingletonBehaviour.h"

namespace Ostrand::ToolTipSystem {

/// A bubble that points at something, and is moved sideways to stay on the screen. A tap on it hides it, and so does
/// the time, so that it never stays over a pop-up that opens after it.
class ToolTip final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    static void Describe(Engine::TypeBuilder<ToolTip>& type);

    void ShowTextTooltip(std::string content, const Engine::Transform& target);
    void ShowImageTooltip(Engine::Ref<Engine::Sprite> sprite, const Engine::Transform& target);
    void HideTooltip();

private:
    void OnCreate() override;
    void OnPointerClick(const Engine::PointerEvent&) override { HideTooltip(); }
    void Show(const Engine::Transform& target, bool isText);
    void ApplyVisibility() { canvasGroup->SetShown(_isVisible); }

    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::TweenAnimation> showHideAnimation;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::UiRect> toolTipContainer;
    Engine::Ref<Engine::UiRect> toolTipArrow;
    float hideAfterSeconds = 3; ///< Of real time, from the last show.
    bool _isVisible = false;
    Engine::Tween _hideTimer;
};

class ToolTipSystem final : public Velmor::Core::SingletonBehaviour<ToolTipSystem> {
public:
    static void Describe(Engine::TypeBuilder<ToolTipSystem>& type);

    void ShowTooltip(const Engine::Transform& target, std::string text) {
        toolTip->ShowTextTooltip(std::move(text), target);
    }
    /// The sprite, if there is one, in place of the text.
    void ShowTooltip(const Engine::Transform& target, const Engine::LocalizedString& text,
                     Engine::Ref<Engine::Sprite> sprite);
    void HideTooltip() { toolTip->HideTooltip(); }

private:
    Engine::Ref<ToolTip> toolTip;
};

}
