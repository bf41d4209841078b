/*
 * Tracks the latest pointer position from mouse movement and touches, while the pressed state is
 * read from Input on demand.
 */
#include "game/Game/TouchManager.h"

#include "engine/Input/Input.h"

namespace Ostrand::Game {

using namespace Engine;

ENGINE_TYPE(TouchManager, Velmor::Core::SingletonBehaviour<TouchManager>);

void TouchManager::Describe(TypeBuilder<TouchManager>& /*type*/) {}

bool TouchManager::IsTouchPressed() const {
    return Input::IsPressed();
}

void TouchManager::OnCreate() {
    SingletonBehaviour::OnCreate();
    // Gives _position a value before the first event arrives.
    _position = Input::PointerPosition();
}

void TouchManager::OnEnable() {
    SingletonBehaviour::OnEnable();
    // Whichever reported last wins: a finger, or the mouse hovering.
    Input::OnPointerMoved.SubscribeWhileEnabled(this, [this](Vec2 position) { _position = position; });
    // Both handlers write the same field, and their subscriptions hold only while this component
    // is enabled.
    Input::OnTouch.SubscribeWhileEnabled(this, [this](const Touch& touch) { _position = touch.position; });
}

}
