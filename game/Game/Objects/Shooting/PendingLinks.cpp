// Link-only definitions of calls whose own code lives in other folders and is not on this branch yet. Delete this
// file when those folders arrive: each of their definitions replaces one here.
#include "game/Game/Objects/BreakableWall/BreakableWall.h"
#include "game/Game/Objects/Electricity/ElectricityFenceButton.h"
#include "game/Game/Objects/Laser/LaserWallButton.h"

namespace Ostrand::Game {

void ElectricityFenceButton::SwitchPower() {}
void LaserWallButton::TurnOff() {}
void BreakableWall::SetBulletHit(const Engine::RaycastHit&, Engine::Vec3, float, BreakableWallPart&) {}

}
