#pragma once

#include "engine/Content/Bindings.h"
#include "engine/Ui/Controls/Control.h"

namespace Engine {

class Button final : public Control, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    static void Describe(TypeBuilder<Button>& type);

    /// After the calls that content bound to `onClick`.
    Event<> OnClick;

    /// As if the player had tapped it: nothing happens unless it accepts input.
    void Click();

private:
    void OnDisable() override { SetPressed(false); }
    void OnPointerDown(const PointerEvent&) override { SetPressed(AcceptsInput()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerClick(const PointerEvent&) override { Click(); }

    void SetPressed(bool isPressed);

    Bindings onClick;
    Ref<UiRect> face; ///< Sinks while the button is held.
    float sink = 10;
    bool _isPressed = false;
};

}
