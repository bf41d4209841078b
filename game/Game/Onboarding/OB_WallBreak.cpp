/*
 * Asks its lesson step to start when the wall reports its break, leaving it to TryActivateIt
 * whether the step may start.
 */
#include "game/Game/Onboarding/OB_WallBreak.h"

#include "game/Game/Objects/BreakableWall/BreakableWall.h"

namespace Ostrand::Onboarding {

using namespace Engine;

ENGINE_TYPE(OB_WallBreak, Component);

void OB_WallBreak::Describe(TypeBuilder<OB_WallBreak>& type) {
    type.Field("_obStep", &OB_WallBreak::_obStep).Field("_wall", &OB_WallBreak::_wall);
}

void OB_WallBreak::OnCreate() {
    if (_wall) _wall->Event_OnWallActualBreak.Subscribe(this, &OB_WallBreak::OnWallBroken);
}

void OB_WallBreak::OnWallBroken() {
    // A break that comes while the step is unusable is not remembered for later.
    if (_obStep) _obStep->TryActivateIt();
}

}
