#pragma once

namespace Playtest {

/// A level is loaded and the cat takes the joystick.
bool IsLevelRunning();

}
