/*
 * Places the joystick's ring and knob from the player's movement state, read afresh each late
 * frame. OnLateFrame decides whether the joystick is held and shows or hides the whole group; only
 * while it is held does Show run, turning screen pixels into the canvas's units.
 */
#include "game/Game/JoystickView.h"

#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/UiRect.h"
#include "game/Game/Objects/Player/Player.h"
#include "game/Game/Objects/Player/PlayerMovementController.h"
#include "game/Game/TouchManager.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(JoystickView, Component);

void JoystickView::Describe(TypeBuilder<JoystickView>& type) {
    type.Field("canvasGroup", &JoystickView::canvasGroup)
        .Field("ring", &JoystickView::ring)
        .Field("knob", &JoystickView::knob)
        .Field("ringScale", &JoystickView::ringScale);
}

void JoystickView::OnLateFrame() {
    const Ref<Player> cat = Player::Instance();
    const Ref<TouchManager> touches = TouchManager::Instance();
    const bool isHeld =
        cat && touches && cat->PlayerMovement().IsMovementValidPointerDown() && cat->PlayerMovement().IsAnyTouchDown();
    canvasGroup->SetShown(isHeld);
    if (isHeld)
        Show(cat->PlayerMovement().MovementPointerStartPos(), touches->Position(),
             cat->PlayerMovement().MovementTouchMaxRadius());
}

void JoystickView::Show(Vec2 anchor, Vec2 finger, float radius) {
    const UiRect& frame = UiRect::Of(GetEntity());
    const Vec2 offset = finger - anchor;
    const float length = glm::length(offset);
    // A finger past the radius is pulled back along its own direction: with a radius of 100 and a
    // finger 250 pixels to the right, the knob stands 100 to the right.
    const Vec2 held = length > radius ? anchor + offset / length * radius : finger;
    // The joystick counts in pixels; the canvas in its own units.
    const float unitsPerPixel = glm::length(frame.ScreenToLocal(Vec2(1, 0)) - frame.ScreenToLocal(Vec2(0)));
    ring->SetAnchoredPosition(frame.ScreenToLocal(anchor));
    // The size is a diameter: radius 100, scale 1.4 and half a unit per pixel give 140 units.
    ring->SetSizeDelta(Vec2(2 * radius * ringScale * unitsPerPixel));
    knob->SetAnchoredPosition(frame.ScreenToLocal(held));
}

}
