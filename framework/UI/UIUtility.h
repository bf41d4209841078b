#pragma once

#include "engine/Render/Cameras/Camera.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/UiRect.h"

namespace Velmor::UI::UIUtility {

// A group that is not there is ignored.
void SetActive(Engine::Ref<Engine::CanvasGroup> group, bool active);
/// Leaves its input alone.
void SetVisible(Engine::Ref<Engine::CanvasGroup> group, bool isVisible);

/// The pixels that the rectangle would cover with its pivot at that point.
Engine::Rect GetMinMaxScreenPositions(const Engine::Canvas& canvas, const Engine::UiRect& rect,
                                      Engine::Vec2 screenPosition);
/// What moves those pixels back between the screen's origin and the safe area's far edges.
Engine::Vec2 GetClampingToScreenPositionOffset(const Engine::Rect& safeArea, const Engine::Rect& covered);
/// From the middle of the canvas. By default as the main camera sees it.
Engine::Vec2 WorldToCanvasPosition(const Engine::Canvas& canvas, Engine::Vec3 worldPosition,
                                   Engine::Ref<Engine::Camera> camera = {});

}
