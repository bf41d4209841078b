/*
 * Keeps the state of one button lesson and lays the overlay out from it. ShowButtonOnboarding
 * starts a lesson and clears the old options, the With calls that follow add to it, and Refresh
 * redraws after each visible change. A click on the button ends the lesson, hides the overlay and
 * then runs the custom callback. The entity also registers itself with OnboardingViewProvider,
 * through which it can be reached as an IOnboardingView.
 */
#include "game/Game/Onboarding/Onboarding.h"

#include "engine/Ui/Controls/Button.h"
#include "engine/Ui/UiRect.h"
#include "game/UI/Onboarding/OnboardingWithHole.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(Onboarding, Velmor::Core::SingletonBehaviour<Onboarding>, Core::IOnboardingView);

namespace {

/// The corners of the entity's rectangle, on the canvas.
std::pair<Vec2, Vec2> WorldBounds(Entity& entity) {
    const Rect local = UiRect::Of(entity).LocalRect();
    const Mat4& world = entity.GetTransform().WorldMatrix();
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    // All four corners are transformed because rotation or a negative scale can make any of them
    // the lowest or highest; the result is the upright box around them.
    for (const Vec2& corner : {local.Min(), local.Min() + Vec2(local.width, 0), local.Min() + Vec2(0, local.height),
                               local.Min() + local.Size()}) {
        const Vec2 point(world * Vec4(corner, 0, 1));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high};
}

}

void Onboarding::Describe(TypeBuilder<Onboarding>& type) {
    type.Field("overlay", &Onboarding::overlay);
    type.Method("Show", &Onboarding::Show).Method("Hide", &Onboarding::Hide);
}

void Onboarding::OnCreate() {
    SingletonBehaviour::OnCreate();
    // Only the instance that holds the singleton registers, so a duplicate does not offer itself
    // as the view.
    if (IsInstance()) Core::OnboardingViewProvider::Instance().RegisterProvider(this);
}

void Onboarding::OnDestroy() {
    Core::OnboardingViewProvider::Instance().DeregisterProvider(this);
}

Core::IOnboardingView& Onboarding::ShowButtonOnboarding(Transform& graphicParent, Button& button) {
    // A new lesson may replace one still running. The former button must stop reporting, or a
    // press on it would end the new lesson.
    if (_button) _button->OnClick.Unsubscribe(this);
    _graphicParent = &graphicParent;
    _button = &button;
    // The options are reset here, so the With calls have to come after this one; anything set
    // earlier is lost.
    _additionalGraphics.clear();
    _fingerOffset.reset();
    _message.reset();
    _arrow.reset();
    _customCallback = {};
    button.OnClick.Subscribe(this, [this] { OnButtonClick(); });
    Refresh();
    return *this;
}

Core::IOnboardingView& Onboarding::WithCustomCallback(std::function<void()> callback) {
    // Nothing on the screen depends on the callback, so no Refresh is needed.
    _customCallback = std::move(callback);
    return *this;
}

Core::IOnboardingView& Onboarding::WithMessage(Core::OnboardingMessageInfo messageInfo) {
    _message = std::move(messageInfo);
    Refresh();
    return *this;
}

Core::IOnboardingView& Onboarding::WithArrow(Core::OnboardingArrowInfo arrowInfo) {
    _arrow = arrowInfo;
    Refresh();
    return *this;
}

Core::IOnboardingView& Onboarding::WithFinger(Vec2 offset) {
    _fingerOffset = offset;
    Refresh();
    return *this;
}

Core::IOnboardingView& Onboarding::WithAdditionalGraphics(std::vector<Ref<Transform>> highlightInfos) {
    _additionalGraphics = std::move(highlightInfos);
    Refresh();
    return *this;
}

void Onboarding::Refresh() {
    // Without a button there is nothing to measure; an option set now is stored but not drawn.
    if (!_button) return;
    // One hole over the button and all else that is lit up with it.
    auto [low, high] = WorldBounds(_button->GetEntity());
    for (const Ref<Transform>& graphic : _additionalGraphics) {
        if (!graphic) continue;
        const auto [graphicLow, graphicHigh] = WorldBounds(graphic->GetEntity());
        low = glm::min(low, graphicLow);
        high = glm::max(high, graphicHigh);
    }
    // The bounds include the canvas scale, so the size is divided by it: 300 across at a scale of
    // 2 becomes 150. The centre is passed on undivided.
    const Vec2 canvasScale(overlay->GetTransform().Scale());
    overlay->ShowOnboarding(Vec3((low + high) / 2.0f, 0), (high - low) / canvasScale, _fingerOffset.has_value(),
                            _message, _arrow);
    if (_fingerOffset) {
        const Transform& buttonTransform = _button->GetTransform();
        // The offset grows and shrinks with the button: 40 at a scale of 0.5 puts the finger 20
        // away from the button's position.
        overlay->PlaceFinger(buttonTransform.Position() + Vec3(*_fingerOffset * Vec2(buttonTransform.Scale()), 0));
    }
}

void Onboarding::OnButtonClick() {
    _button->OnClick.Unsubscribe(this);
    _button = nullptr;
    _graphicParent = nullptr;
    _additionalGraphics.clear();
    overlay->HideOnboarding();
    // The callback is taken out of the field and run last, once the old lesson is cleared. It can
    // therefore start the next lesson, with a callback of its own, without this method wiping it.
    if (const std::function<void()> callback = std::exchange(_customCallback, {})) callback();
}

void Onboarding::Show() {
    overlay->Show();
}

// Only the overlay closes: the button stays subscribed and IsShowing stays true until it is
// pressed.
void Onboarding::Hide() {
    overlay->CloseNow();
}

}
