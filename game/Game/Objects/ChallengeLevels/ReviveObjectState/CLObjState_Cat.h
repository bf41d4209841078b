#pragma once

namespace Ostrand::ChallengeLevels {

/// What a challenge remembers of a thing to give it back after a revive.
struct CLObjStateBase {};

/// What the cat could do when it entered its room.
struct CLObjState_Cat : CLObjStateBase {
    CLObjState_Cat() = default;
    CLObjState_Cat(bool hasEatenFood, bool isHidingEnabled, bool isShootingCannonEnabled)
        : HasEatenFood(hasEatenFood), IsHidingEnabled(isHidingEnabled),
          IsShootingCannonEnabled(isShootingCannonEnabled) {}

    bool HasEatenFood = false;
    bool IsHidingEnabled = false;
    bool IsShootingCannonEnabled = false;
};

}
