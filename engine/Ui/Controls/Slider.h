#pragma once

#include "engine/Ui/Controls/Control.h"

namespace Engine {

/// A value between two limits, from left to right. Without a handle it is a progress bar, which takes no input.
class Slider final : public Control, public IPointerDownHandler, public IDragHandler {
public:
    static void Describe(TypeBuilder<Slider>& type);

    Event<float> OnValueChanged;

    float Value() const { return value; }
    /// Kept within the limits.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// From 0 to 1.
    float NormalizedValue() const { return Math::InverseLerp(minValue, maxValue, value); }
    void SetLimits(float min, float max);

    bool TakesTaps() const override { return bool(handle); }
    void OnFieldsChanged() override;

private:
    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    bool UsesDragThreshold() const override { return false; }
    void OnDrag(const PointerEvent& event) override;

    void Show();

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    Ref<UiRect> fill;   ///< Stretches over that share of its parent.
    Ref<UiRect> handle; ///< Is anchored that far along its parent.
};

}
