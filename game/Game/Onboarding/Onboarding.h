#pragma once

#include "framework/Core/Providers/SingletonBehaviour.h"
#include "game/Core/Onboarding/IOnboardingView.h"

namespace Ostrand::UI {

class OnboardingWithHole;

}

namespace Ostrand::Onboarding {

/// Points the player at one button of the interface: the screen darkens around it (and around anything else it should
/// light up), with a finger, an arrow and a message if asked for, until the player presses it.
class Onboarding final : public Velmor::Core::SingletonBehaviour<Onboarding>, public Core::IOnboardingView {
public:
    static void Describe(Engine::TypeBuilder<Onboarding>& type);

    Core::IOnboardingView& ShowButtonOnboarding(Engine::Transform& graphicParent, Engine::Button& button) override;
    Core::IOnboardingView& WithCustomCallback(std::function<void()> callback) override;
    Core::IOnboardingView& WithMessage(Core::OnboardingMessageInfo messageInfo) override;
    Core::IOnboardingView& WithArrow(Core::OnboardingArrowInfo arrowInfo) override;
    Core::IOnboardingView& WithFinger(Engine::Vec2 offset) override;
    Core::IOnboardingView& WithAdditionalGraphics(std::vector<Engine::Ref<Engine::Transform>> highlightInfos) override;

    /// Whether a button is being taught.
    bool IsShowing() const { return static_cast<bool>(_button); }
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Lays the overlay out again after any change.
    void Refresh();
    void OnButtonClick();

    Engine::Ref<UI::OnboardingWithHole> overlay;
    std::function<void()> _customCallback;
    Engine::Ref<Engine::Transform> _graphicParent;
    Engine::Ref<Engine::Button> _button;
    std::vector<Engine::Ref<Engine::Transform>> _additionalGraphics;
    std::optional<Engine::Vec2> _fingerOffset;
    std::optional<Core::OnboardingMessageInfo> _message;
    std::optional<Core::OnboardingArrowInfo> _arrow;
};

}
