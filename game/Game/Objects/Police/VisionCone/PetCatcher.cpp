#include "game/Game/Objects/Police/VisionCone/PetCatcher.h"

#include "game/Game/Objects/Police/Police.h"
#include "game/Game/Objects/Police/PoliceWorld.h"
#include "game/Game/Objects/Police/VisionCone/PoliceVision.h"

namespace Ostrand::Game {

using namespace Engine;
using Core::ECatThreatState;

bool PetCatcher::TryCatchPlayer() {
    const Ref<PoliceVision> vision = _police.Vision();
    if (!CanCatchPlayer() || !vision || !vision->CanSeePlayer()) return false;

    ECatThreatState threat = ECatThreatState::None;
    Core::KillAttemptValidator::RequestKillAttemptValidation(threat, Police::killAnimationDelay);
    // A shield answers with both bits, and the guard dies of it.
    if (Core::HasFlag(threat, ECatThreatState::Lethal)) {
        PoliceWorld::Current().PauseCat();
        _police.CatchLethalCat();
        return false;
    }
    if (Core::HasFlag(threat, ECatThreatState::Immune)) return false;
    return HandleSuccessfulCatch(threat, Police::killAnimationDelay);
}

bool PetCatcher::CanCatchPlayer() const {
    const IPoliceWorld& world = PoliceWorld::Current();
    const Ref<Entity> cat = world.Cat();
    return cat && cat->IsActive() && world.IsLevelRunningNormally() && !world.IsCatHidden();
}

bool PetCatcher::HandleSuccessfulCatch(ECatThreatState threatState, float killAnimationDelay) {
    PoliceWorld::Current().PauseCat();
    if (!Core::HasFlag(threatState, ECatThreatState::Lethal)) return true;
    _police.SetElectrocuted(killAnimationDelay);
    return false;
}

}
