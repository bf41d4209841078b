/*
 * Switches an ornament in a level off when it is picked up, when the event ends or completes, or
 * on the first frame if the feature is off, in which case the controller is told that none is
 * spawned.
 */
#include "game/Systems/ChristmasSystem/CollectableOrnament.h"

#include "engine/Scene/Entity.h"
#include "game/Systems/ChristmasSystem/ChristmasController.h"

namespace Ostrand::Christmas {

using namespace Engine;

ENGINE_TYPE(CollectableOrnament, Component);

void CollectableOrnament::OnCreate() {
    ChristmasEvents::OnEventEnd.Subscribe(this, [this] { GetEntity().SetActive(false); });
    ChristmasEvents::OnEventComplete.Subscribe(this, [this] { GetEntity().SetActive(false); });
}

void CollectableOrnament::OnFirstFrame() {
    const Ref<ChristmasController> controller = ChristmasController::Instance();
    if (controller && controller->ShouldEnableFeature()) return;
    GetEntity().SetActive(false);
    if (controller) controller->SetIsOrnamentSpawnedInCurrentLevel(false);
}

void CollectableOrnament::OnTriggerEnter(Collider&) {
    const Ref<ChristmasController> controller = ChristmasController::Instance();
    // Without a controller the pick-up is reported as not boosted.
    ChristmasEvents::OnOrnamentCollect(controller && controller->IsOrnamentBoosterActive());
    GetEntity().SetActive(false);
}

}
