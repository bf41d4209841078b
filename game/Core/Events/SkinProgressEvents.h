#pragma once

#include "engine/Core/Objects/Event.h"

namespace Ostrand::Core {

/// One step of the bar, in fractions of its length.
struct ProgressBarDelta {
    float from = 0;
    float to = 0;
    bool isFull = false;

    bool operator==(const ProgressBarDelta&) const = default;
};

/// The bar that fills towards the next skin.
struct SkinProgressEvents {
    static inline Engine::GlobalEvent<ProgressBarDelta> OnProgressChange;
    static inline Engine::GlobalEvent<> OnUnlockSkin;
    /// No skin is left to unlock.
    static inline Engine::GlobalEvent<> OnOutOfContent;
    static inline Engine::GlobalEvent<> OnTryClaimSkin;
    static inline Engine::GlobalEvent<> OnClearPreview;
};

}
