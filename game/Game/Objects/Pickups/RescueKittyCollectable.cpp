/*
 * Keeps the caged kitten only in rescue levels and frees it at the player's touch. OnCreate merely
 * subscribes; the choice is made in Initialize once the level scene has loaded, when the rescue
 * system is asked about the level. That system is told that the level has a kitten and, later,
 * that it was rescued.
 */
#include "game/Game/Objects/Pickups/RescueKittyCollectable.h"

#include "engine/Physics/Collider.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Game/Objects/Props/PropCues.h"
#include "game/Systems/RescueKittySystem/RescueKittySystem.h"

namespace Ostrand::Game {

using namespace Engine;
using RescueKitty::RescueKittySystem;

ENGINE_TYPE(RescueKittyCollectable, Component);

void RescueKittyCollectable::Describe(TypeBuilder<RescueKittyCollectable>& type) {
    type.Field("collectSound", &RescueKittyCollectable::collectSound)
        .Field("kittyAnimator", &RescueKittyCollectable::kittyAnimator)
        .Field("objectsToDestroy", &RescueKittyCollectable::objectsToDestroy);
}

void RescueKittyCollectable::OnCreate() {
    Core::LevelEvents::OnNormalLevelSceneLoaded.Subscribe(this, &RescueKittyCollectable::Initialize);
}

void RescueKittyCollectable::Initialize(int /*levelIndex*/) {
    const Ref<RescueKittySystem> system = Velmor::Systems::SystemProvider::Get<RescueKittySystem>();
    if (!system || !system->IsRescueLevel()) {
        GetEntity().Destroy();
        return;
    }
    system->IsCollectableInCurrentLevel = true;
    if (kittyAnimator) kittyAnimator->SetTrigger("Sad");
}

void RescueKittyCollectable::OnTriggerEnter(Collider& other) {
    if (isRescued || !other.HasTag(PlayerTag)) return;
    // Set before anything else, so that another entry by the cat neither reports the rescue again
    // nor replays the sound and animation.
    isRescued = true;
    if (const Ref<RescueKittySystem> system = Velmor::Systems::SystemProvider::Get<RescueKittySystem>())
        system->SetKittyIsRescued(true);
    if (kittyAnimator) kittyAnimator->SetTrigger("JustFreed");
    PlayPropSound(collectSound);
    for (const Ref<Entity>& object : objectsToDestroy)
        if (object) object->Destroy();
}

}
