#pragma once

#include "engine/Content/Bindings.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Controls/Control.h"

namespace Engine {

/// A switch that a tap turns on or off.
class Toggle final : public Control, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Toggle>& type);

    /// After the calls that content bound to `onChange`.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnFieldsChanged() override;

private:
    void OnEnable() override { Show(isOn); }
    void OnPointerClick(const PointerEvent& event) override;

    Routine Slide();
    void Show(float amount);

    bool isOn = false;
    Bindings onChange;
    Ref<CanvasGroup> onLook; ///< Fades in when on.
    Ref<UiRect> knob;        ///< Slides from its parent's left edge to the right one.
    float _shown = 0;
    RoutineHandle _slide;
};

}
