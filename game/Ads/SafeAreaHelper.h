#pragma once

#include "engine/Core/Math/Rect.h"
#include "engine/Ui/Canvas.h"

namespace Ostrand::UI::SafeAreaHelper {

inline constexpr float NavBarHeight = 244;

/// The screen's safe area above the banner, in pixels.
Engine::Rect SafeAreaAboveBanner(const Engine::Rect& safeArea, Engine::Ref<Engine::Canvas> canvas);
/// What the banner or the system, and the nav bar, take at the bottom, in units of the canvas.
float GetBottomSafeAreaOffset(bool isNavBarActive, Engine::Ref<Engine::Canvas> currentCanvas);

}
