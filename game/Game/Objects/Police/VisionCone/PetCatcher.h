#pragma once

#include "game/Core/Actors/KillAttemptValidator.h"

namespace Ostrand::Game {

class Police;

/// A guard's attempt to catch the cat: whether it may, whether it sees it, and what protects the cat.
class PetCatcher {
public:
    explicit PetCatcher(Police& police) : _police(police) {}

    /// True when the guard must catch the cat now.
    bool TryCatchPlayer();
    bool CanCatchPlayer() const;
    /// Holds the cat; a lethal cat electrocutes the guard, and then there is no catch.
    bool HandleSuccessfulCatch(Core::ECatThreatState threatState, float killAnimationDelay);

private:
    Police& _police;
};

}
