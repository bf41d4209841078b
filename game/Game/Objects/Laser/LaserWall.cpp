/*
 * Keeps a wall's active flag, its blocking collider and its beam visuals in step through one
 * setter, which skips whichever reference is not set.
 */
#include "game/Game/Objects/Laser/LaserWall.h"

#include "game/Game/Objects/Laser/LaserWallEffects.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(LaserWall, Component);

void LaserWall::Describe(TypeBuilder<LaserWall>& type) {
    type.Field("_collider", &LaserWall::_collider).Field("_effects", &LaserWall::_effects);
}

void LaserWall::SetIsActive(bool isActive) {
    _isActive = isActive;
    if (_collider) _collider->SetEnabled(isActive);
    if (_effects) _effects->ToggleVisuals(isActive);
}

}
