/*
 * Decides whether a guard catches the cat now. `TryCatchPlayer` first checks the level, the hiding
 * places and the guard's sight, then asks the validator what protects the cat. Only a cat that is
 * neither lethal nor immune is held and reported as caught.
 */
#include "game/Game/Objects/Police/VisionCone/PetCatcher.h"

#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Police/Police.h"
#include "game/Game/Objects/Police/VisionCone/PoliceVision.h"

namespace Ostrand::Game {

using namespace Engine;
using Core::ECatThreatState;

namespace {

void PauseCat() {
    if (const Ref<Player> cat = Player::Instance()) cat->PausePlayerMovement();
}

}

bool PetCatcher::TryCatchPlayer() {
    const Ref<PoliceVision> vision = _police.Vision();
    if (!CanCatchPlayer() || !vision || !vision->CanSeePlayer()) return false;

    ECatThreatState threat = ECatThreatState::None;
    // The answer lands in `threat`. It starts as `None`, so if nothing sets a flag the catch goes
    // ahead.
    Core::KillAttemptValidator::RequestKillAttemptValidation(threat, Police::killAnimationDelay);
    // A shield answers with both bits, and the guard dies of it.
    if (Core::HasFlag(threat, ECatThreatState::Lethal)) {
        PauseCat();
        _police.CatchLethalCat();
        return false;
    }
    if (Core::HasFlag(threat, ECatThreatState::Immune)) return false;
    return HandleSuccessfulCatch(threat, Police::killAnimationDelay);
}

bool PetCatcher::CanCatchPlayer() const {
    const Ref<Player> cat = Player::Instance();
    return cat && cat->GetEntity().IsActive() && LevelLoop::Current().IsLevelRunningNormally() &&
           !cat->IsCurrentlyHidingInBox() && !cat->IsInsideCabinet();
}

// The cat is paused on either outcome. A threat without `Lethal`, which is what `TryCatchPlayer`
// passes, gives true at once.
bool PetCatcher::HandleSuccessfulCatch(ECatThreatState threatState, float killAnimationDelay) {
    PauseCat();
    if (!Core::HasFlag(threatState, ECatThreatState::Lethal)) return true;
    _police.SetElectrocuted(killAnimationDelay);
    return false;
}

}
