/*
 * Sends the cat from an entrance to its linked exit: the entrance's trigger checks the level and
 * the cat, hands both doors to the player, which does the travelling, and opens the exit.
 */
#include "game/Game/Objects/Teleport/Teleport.h"

#include "engine/Animation/Animator.h"
#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Props/PropCues.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(Teleport_Exit, Component);
ENGINE_TYPE(Teleport_Enter, Component);

void Teleport_Exit::Describe(TypeBuilder<Teleport_Exit>& type) {
    type.Field("animator", &Teleport_Exit::animator);
}

void Teleport_Enter::Describe(TypeBuilder<Teleport_Enter>& type) {
    type.Field("_isEntrance", &Teleport_Enter::_isEntrance).Field("_relatedExit", &Teleport_Enter::_relatedExit);
}

void Teleport_Enter::OnTriggerEnter(Collider& other) {
    if (!_isEntrance || !_relatedExit || !LevelLoop::Current().IsLevelRunningNormally()) return;
    const Ref<Player> cat = Player::Of(other);
    // Other colliders are ignored, and a busy cat is not sent off again.
    if (!cat || cat->IsBusy()) return;
    AddInGameActionNotifier(Onboarding::EOnboardingConstants::EnterPortal);
    cat->StartTeleporting(*this, *_relatedExit);
    // The exit's animator is optional; the trip starts without it.
    if (_relatedExit->Animator()) _relatedExit->Animator()->SetTrigger("Open");
}

}
