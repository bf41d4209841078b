#pragma once

#include "engine/Ui/Pointer/PointerHandlers.h"
#include "engine/Ui/Widget.h"

namespace Engine {

/// Something that the player works with a finger. It takes the taps in its rectangle.
class Control : public Widget {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// Its own switch. While that is off, it and all below it are drawn in `disabledTint`.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Running and interactable, like every `CanvasGroup` around it.
    bool AcceptsInput() const;
    Color Tint() const { return interactable ? Color() : disabledTint; }
    virtual bool TakesTaps() const { return true; }

private:
    bool interactable = true;
    Color disabledTint{0.72f, 0.7f, 0.76f, 1};
};

}
