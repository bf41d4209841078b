#include "engine/Ui/Controls/Button.h"

namespace Engine {

ENGINE_TYPE(Button, Control);

void Button::Describe(TypeBuilder<Button>& type) {
    type.Field("onClick", &Button::onClick).Field("face", &Button::face).Field("sink", &Button::sink);
}

void Button::Click() {
    if (!AcceptsInput()) return;
    onClick();
    OnClick();
}

void Button::SetPressed(bool isPressed) {
    // The old state is compared so that a repeated call cannot move the face twice: with a sink of
    // 10, it goes down 10 once and up 10 once.
    if (std::exchange(_isPressed, isPressed) == isPressed || !face) return;
    face->SetAnchoredPosition(face->AnchoredPosition() + Vec2(0, isPressed ? -sink : sink));
}

}
