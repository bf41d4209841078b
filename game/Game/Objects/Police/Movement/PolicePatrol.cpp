/*
 * Describes the fields of the patrol components to the engine and takes a walking guard's points
 * out of his own hierarchy.
 */
#include "game/Game/Objects/Police/Movement/PolicePatrol.h"

#include "game/Game/Objects/Police/Animations/PoliceAnimationController.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(MovePointInfo, Component);
ENGINE_TYPE(PolicePointMoveController, Component);
ENGINE_TYPE(PoliceInfinitRotationController, Component);

void MovePointInfo::Describe(TypeBuilder<MovePointInfo>& type) {
    type.Field("waitingDuration", &MovePointInfo::waitingDuration);
}

void PolicePointMoveController::Describe(TypeBuilder<PolicePointMoveController>& type) {
    type.Field("points", &PolicePointMoveController::_points);
}

void PolicePointMoveController::DetachPoints() {
    Entity& guard = GetEntity();
    // Empty entries are skipped, and so is a point that sits on the guard's own entity, which
    // would otherwise move the guard himself. A point that was moved out is no longer within the
    // guard, so a second call leaves it alone.
    for (const Ref<MovePointInfo>& point : _points)
        if (point && &point->GetEntity() != &guard && point->GetEntity().IsWithin(guard))
            point->GetEntity().SetParent(guard.Parent(), EKeep::World);
}

void PoliceInfinitRotationController::Describe(TypeBuilder<PoliceInfinitRotationController>& type) {
    type.Field("rotationSpeed", &PoliceInfinitRotationController::_rotationSpeed);
}

void PoliceInfinitRotationController::ResetAction(PoliceAnimationController& animations) {
    animations.PlayIdleAnimation();
}

}
