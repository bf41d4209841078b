#pragma once

#include "engine/Core/Objects/Event.h"

namespace Ostrand::Core {

/// Flags that say how a threat to the cat must end.
enum class ECatThreatState {
    None = 0,
    Immune = 1, ///< The cat is not harmed.
    Lethal = 2, ///< The cat harms whoever tries to catch it.
};

constexpr ECatThreatState operator|(ECatThreatState a, ECatThreatState b) {
    return static_cast<ECatThreatState>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(ECatThreatState state, ECatThreatState flag) {
    return (state | flag) == state;
}

/// Every threat asks here before it harms the cat, and whatever protects the cat answers.
struct KillAttemptValidator {
    /// A listener may overwrite the state, so the last one to do so decides.
    static inline Engine::GlobalEvent<ECatThreatState&, float /*killAnimationDelay*/> KillAttemptValidationRequest;

    static void RequestKillAttemptValidation(ECatThreatState& state, float killAnimationDelay) {
        KillAttemptValidationRequest(state, killAnimationDelay);
    }
};

}
