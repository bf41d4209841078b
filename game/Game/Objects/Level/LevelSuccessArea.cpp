#include "game/Game/Objects/Level/LevelSuccessArea.h"

#include "game/Game/Objects/Props/LevelLinks.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(LevelSuccessArea, Component);

void LevelSuccessArea::Describe(TypeBuilder<LevelSuccessArea>& /*type*/) {}

void LevelSuccessArea::OnTriggerEnter(Collider& other) {
    // A cat that was caught, or one that has already won, is no winner.
    LevelLinks& links = LevelLinks::Installed();
    if (links.IsLevelRunningNormally() && links.CatOf(other)) links.SetCurrentLevelFinishedSuccessfully();
}

}
