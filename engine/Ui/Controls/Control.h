#pragma once

#include "engine/Ui/Pointer/PointerHandlers.h"
#include "engine/Ui/Widget.h"

namespace Engine {

/// Something that the player works with a finger. It takes the taps in its rectangle.
class Control : public Widget {
public:
    static void Describe(TypeBuilder<Control>& type);

    /// Its own switch. While that is off, its sprites and those below it are drawn in grey.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Running and interactable, like every `CanvasGroup` around it.
    bool AcceptsInput() const;
    bool IsGreyed() const { return !interactable && greysOut && TakesTaps(); }
    virtual bool TakesTaps() const { return true; }

private:
    bool interactable = true;
    bool greysOut = true;
};

}
