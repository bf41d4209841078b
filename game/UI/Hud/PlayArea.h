#pragma once

#include "engine/Core/Math/Rect.h"

namespace Ostrand::UI::PlayArea {

/// The pixels of the screen, from the bottom left, that the HUD leaves to the level: below the strips over the top,
/// left of the column of buttons along the right, and above the banner and the system's inset.
Engine::Rect OnScreen();

}
