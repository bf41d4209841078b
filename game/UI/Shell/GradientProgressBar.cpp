/*
 * Moves a slider to a clamped progress value and paints the bar from whatever value the slider
 * reports. SetProgress touches only the slider; its change event leads to Show, so colour and
 * percentage follow a tween as they follow a jump.
 */
#include "game/UI/Shell/GradientProgressBar.h"

namespace Ostrand::UI {

using namespace Engine;

ENGINE_TYPE(GradientProgressBar, Component);

void GradientProgressBar::Describe(TypeBuilder<GradientProgressBar>& type) {
    type.Field("slider", &GradientProgressBar::slider)
        .Field("fillingBar", &GradientProgressBar::fillingBar)
        .Field("colorGradient", &GradientProgressBar::colorGradient)
        .Field("lerpDuration", &GradientProgressBar::lerpDuration)
        .Field("barText", &GradientProgressBar::barText);
}

void GradientProgressBar::SetProgress(float normalizedProgress, bool instant) {
    // An earlier tween would go on writing its own values to the slider after this call.
    _activeLerp.Kill();
    const float value = Math::Clamp01(normalizedProgress);
    if (instant || lerpDuration <= 0)
        slider->SetValue(value);
    else
        _activeLerp = Tween::To(*slider, &Slider::Value, &Slider::SetValue, value, lerpDuration);
}

void GradientProgressBar::OnCreate() {
    slider->OnValueChanged.Subscribe(this, &GradientProgressBar::Show);
    Show(slider->Value());
}

void GradientProgressBar::Show(float value) {
    const size_t last = colorGradient.size() - 1;
    // With five colours and a value of 0.6, along is 2.4: colour 2 blended 40% towards colour 3.
    // At 1 step is already the last index, and the min below keeps the second lookup in range.
    const float along = Math::Clamp01(value) * static_cast<float>(last);
    const auto step = static_cast<size_t>(along);
    fillingBar->SetPaint(
        Color::Lerp(colorGradient.at(step), colorGradient.at(std::min(step + 1, last)), along - std::floor(along)));
    if (barText) barText->SetText(fmt::format("{:.0f}%", Math::Clamp01(value) * 100));
}

}
