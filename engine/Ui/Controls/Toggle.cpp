/*
 * Keeps the on state apart from the amount shown, which a routine moves towards it frame by frame.
 * SetIsOn tells listeners without waiting for that slide.
 */
#include "engine/Ui/Controls/Toggle.h"

namespace Engine {

namespace {

constexpr float ToggleSlideSeconds = 0.12f;

}

ENGINE_TYPE(Toggle, Control);

void Toggle::Describe(TypeBuilder<Toggle>& type) {
    type.Field("isOn", &Toggle::isOn)
        .Field("onChange", &Toggle::onChange)
        .Field("onLook", &Toggle::onLook)
        .Field("knob", &Toggle::knob)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool value) {
    if (isOn == value) return;
    isOn = value;
    // A slide under way reads isOn anew in each frame, so it turns round by itself; a second one
    // would move the knob twice a frame.
    if (IsRunning() && !_slide.IsRunning()) _slide = Run(Slide());
    onChange();
    OnValueChanged(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (!_slide.IsRunning()) Show(isOn);
}

void Toggle::OnFieldsChanged() {
    if (IsRunning()) Show(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput()) SetIsOn(!isOn);
}

Routine Toggle::Slide() {
    while (_shown != static_cast<float>(isOn)) {
        co_await NextFrame();
        // At 60 frames a second a step is about 0.14, so a full slide takes 8 frames.
        Show(Math::MoveTowards(_shown, isOn, Time::RealDelta() / ToggleSlideSeconds));
    }
}

void Toggle::Show(float amount) {
    _shown = amount;
    if (onLook) onLook->SetAlpha(amount);
    if (!knob) return;
    const Vec2 place(Math::SmoothStep(0, 1, amount), 0.5f);
    knob->SetAnchors(place, place);
    knob->SetPivot(place);
}

}
