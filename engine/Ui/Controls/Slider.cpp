/*
 * Keeps a value within its limits and shows it through the anchors of the fill and the handle.
 * Changes pass through `SetValueWithoutNotify`, which clamps and redraws; `SetValue` adds the
 * event.
 */
#include "engine/Ui/Controls/Slider.h"

namespace Engine {

ENGINE_TYPE(Slider, Control);

void Slider::Describe(TypeBuilder<Slider>& type) {
    type.Field("value", &Slider::value)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle);
}

void Slider::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping, so setting 5 at a maximum of 1 raises nothing if the value was
    // already 1.
    if (value != before) OnValueChanged(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    // Clamping cannot be relied on to remove a NaN, so it becomes the minimum.
    value = std::isnan(newValue) ? minValue : Math::Clamp(newValue, minValue, maxValue);
    Show();
}

void Slider::SetLimits(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::OnFieldsChanged() {
    if (IsRunning()) SetValueWithoutNotify(value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!handle || !AcceptsInput()) return;
    const UiRect& track = UiRect::Of(*handle->GetEntity().Parent());
    const Rect area = track.LocalRect();
    // With limits of 0 and 10, a finger 50 along a track of 200 gives 2.5.
    SetValue(
        Math::Lerp(minValue, maxValue, Math::InverseLerp(area.x, area.Max().x, track.ScreenToLocal(event.position).x)));
}

void Slider::Show() {
    const float share = NormalizedValue();
    if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
    if (!fill) return;
    fill->SetAnchors({0, 0}, {share, 1});
    fill->GetEntity().SetActive(share > 0);
}

}
