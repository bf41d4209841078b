/*
 * Steers a `PlayerFollower` and its animator by level events. A level load or a revive switches
 * following on, a win or a loss switches it off, and changes of speed go to the animator.
 * `Initialize` subscribes to the level events and `Dispose` takes those subscriptions back, so the
 * owner has to call them as a pair.
 */
#include "game/Systems/FollowerSystem/Follower.h"

#include "game/Core/Events/LevelEvents.h"

namespace Ostrand::Followers {

using namespace Engine;
using Core::LevelEvents;

ENGINE_TYPE(Follower, Component);

namespace {

const AnimationId MoveSpeed("MoveSpeed");
const AnimationId Idle("Idle");
/// At this speed or below it stands.
constexpr float IdleSpeed = 0.1f;

}

void Follower::Describe(TypeBuilder<Follower>& type) {
    type.Field("playerFollower", &Follower::playerFollower).Field("animator", &Follower::animator);
}

void Follower::Initialize() {
    // Following starts at once, without waiting for the next level load.
    playerFollower->SetFollowEnabled(true);
    playerFollower->MoveSpeed().SubscribeToValueChange(this, &Follower::OnMoveSpeed);
    LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &Follower::OnLevelLoaded);
    LevelEvents::OnLevelSuccess.Subscribe(this, &Follower::OnLevelSuccess);
    LevelEvents::OnLevelFail.Subscribe(this, &Follower::OnLevelFail);
    // A revive goes on in the same scene, so nothing is loaded again: the buddy follows the cat back in.
    LevelEvents::OnReviveLevelRequested.Subscribe(this, &Follower::OnRevived);
    LevelEvents::OnInstantReviveLevelRequested.Subscribe(this, &Follower::OnRevived);
}

// Mirrors the `LevelEvents` subscriptions of `Initialize`; a handler added there needs its line
// here.
void Follower::Dispose() {
    LevelEvents::OnNormalLevelSceneLoaded.Unsubscribe(this, &Follower::OnLevelLoaded);
    LevelEvents::OnLevelSuccess.Unsubscribe(this, &Follower::OnLevelSuccess);
    LevelEvents::OnLevelFail.Unsubscribe(this, &Follower::OnLevelFail);
    LevelEvents::OnReviveLevelRequested.Unsubscribe(this, &Follower::OnRevived);
    LevelEvents::OnInstantReviveLevelRequested.Unsubscribe(this, &Follower::OnRevived);
}

void Follower::OnMoveSpeed(float speed) {
    if (!animator) return;
    // Both animator parameters come from this one test, so they cannot disagree. A speed of 0.05
    // or exactly 0.1 is sent as 0 with `Idle` set; 0.5 is sent as it is with `Idle` cleared.
    const bool isIdle = speed <= IdleSpeed;
    animator->SetFloat(MoveSpeed, isIdle ? 0 : speed);
    animator->SetBool(Idle, isIdle);
}

void Follower::OnLevelLoaded(int) {
    playerFollower->SetFollowEnabled(true);
}

void Follower::OnLevelSuccess(Core::ELevelType, int) {
    playerFollower->SetFollowEnabled(false);
}

void Follower::OnLevelFail(Core::ELevelType, Core::ELevelFailReason, int) {
    playerFollower->SetFollowEnabled(false);
}

void Follower::OnRevived() {
    playerFollower->SetFollowEnabled(true);
}

}
