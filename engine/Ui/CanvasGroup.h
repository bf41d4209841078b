#pragma once

#include "engine/Ui/Widget.h"

namespace Engine {

/// Fades its entity and all below it, and switches their input. Groups inside groups multiply.
class CanvasGroup final : public Widget {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    /// At 0 nothing is drawn, but taps are still blocked.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    /// Whether the controls in it answer.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// If not, taps pass through it to what lies behind.
    bool BlocksTaps() const { return blocksTaps; }
    void SetBlocksTaps(bool value) { blocksTaps = value; }
    /// All three at once: opaque and answering, or as if it were not there.
    void SetShown(bool isShown) { alpha = interactable = blocksTaps = isShown; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksTaps = true;
};

}
