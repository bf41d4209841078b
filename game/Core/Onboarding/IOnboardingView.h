#pragma once

#include "engine/Core/Math/Math.h"
#include "framework/Core/Providers/BaseProvider.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class Button;
class Transform;

}

namespace Ostrand::Core {

struct OnboardingMessageInfo {
    Engine::Vec3 pos{0};
    Engine::Vec2 size{0};
    std::string text;
};

struct OnboardingArrowInfo {
    Engine::Vec3 pos{0};
    float directionAngle = 0; ///< In degrees.
};

/// The overlay that teaches a button. Each call answers with the view, so that they chain.
class IOnboardingView {
public:
    virtual ~IOnboardingView() = default;

    /// Shows the overlay over the button, with its graphics under `graphicParent`.
    virtual IOnboardingView& ShowButtonOnboarding(Engine::Transform& graphicParent, Engine::Button& button) = 0;
    /// Runs when the button is pressed.
    virtual IOnboardingView& WithCustomCallback(std::function<void()> callback) = 0;
    virtual IOnboardingView& WithMessage(OnboardingMessageInfo messageInfo) = 0;
    virtual IOnboardingView& WithArrow(OnboardingArrowInfo arrowInfo) = 0;
    virtual IOnboardingView& WithFinger(Engine::Vec2 offset) = 0;
    /// Highlights these as well.
    virtual IOnboardingView& WithAdditionalGraphics(std::vector<Engine::Ref<Engine::Transform>> highlightInfos) = 0;
};

/// Provides nothing until the overlay has been created.
class OnboardingViewProvider final : public Velmor::Core::BaseProvider<OnboardingViewProvider, IOnboardingView> {};

}
