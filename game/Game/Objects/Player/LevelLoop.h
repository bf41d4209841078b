#pragma once

#include "game/Core/Levels/LevelFailReason.h"

namespace Ostrand::Game {

class Police;

/// What the cat and its joystick ask of the level loop. Without a game controller no level is running, and the other
/// calls do nothing.
namespace LevelLoop {

bool IsLevelRunningNormally();
void FailCurrentLevel(Core::ELevelFailReason reason, int catImageIndex);
void PlayElectricShockFeedback();
void ReportCatsFirstMove();
void ResetGuard(Police& guard);

}

}
