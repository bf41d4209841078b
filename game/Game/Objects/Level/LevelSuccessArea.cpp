#include "game/Game/Objects/Level/LevelSuccessArea.h"

#include "game/Game/LevelManagement/LevelLoop.h"
#include "game/Game/Objects/Player/Player.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(LevelSuccessArea, Component);

void LevelSuccessArea::Describe(TypeBuilder<LevelSuccessArea>& /*type*/) {}

void LevelSuccessArea::OnTriggerEnter(Collider& other) {
    // A cat that was caught, or one that has already won, is no winner.
    ILevelLoop& level = LevelLoop::Current();
    if (level.IsLevelRunningNormally() && Player::Of(other)) level.SetCurrentLevelFinishedSuccessfully();
}

}
