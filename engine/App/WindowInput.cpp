/*
 * Sorts SDL events by type and queues them as presses, moves, releases, wheel steps, keys and
 * text. Mouse points are first divided by the window's size, while finger positions already arrive
 * as fractions; both then go through one conversion to screen coordinates. No state is kept
 * between events.
 */
#include "engine/App/WindowInput.h"

#include "engine/Input/Clipboard.h"
#include "engine/Input/InputQueue.h"
#include "engine/Render/Screen.h"

#include <SDL.h>

namespace Engine {

namespace {

constexpr std::pair<SDL_Keycode, EKey> EditingKeys[] = {
    {SDLK_BACKSPACE, EKey::Backspace}, {SDLK_DELETE, EKey::Delete},  {SDLK_LEFT, EKey::Left},
    {SDLK_RIGHT, EKey::Right},         {SDLK_HOME, EKey::Home},      {SDLK_END, EKey::End},
    {SDLK_RETURN, EKey::Enter},        {SDLK_KP_ENTER, EKey::Enter}, {SDLK_ESCAPE, EKey::Escape},
};

/// `fractions` are of the window, from its top left.
Vec2 WindowToScreen(Vec2 fractions) {
    // Window fractions grow downwards and screen coordinates upwards, so the top left (0, 0)
    // becomes (0, screen height).
    return Vec2(fractions.x, 1 - fractions.y) * Screen::Size();
}

Vec2 MouseToScreen(int x, int y, Vec2 windowPoints) {
    // The half aims at the middle of a point: in a window 100 points wide, x = 0 gives 0.005 and x
    // = 99 gives 0.995.
    return WindowToScreen((Vec2(x, y) + 0.5f) / windowPoints);
}

void QueueMouseButton(const SDL_MouseButtonEvent& event, Vec2 windowPoints) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MouseToScreen(event.x, event.y, windowPoints);
    event.state == SDL_PRESSED ? InputQueue::Press(position) : InputQueue::Release(position);
}

void QueueFinger(const SDL_TouchFingerEvent& event) {
    // A touch pad moves the mouse, and its fingers are nowhere on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;

    // Starting one above the mouse keeps a finger from sharing its number. Just the low 16 bits of
    // SDL's id count, so 65537 becomes `Mouse + 2`.
    const int finger = InputQueue::Mouse + 1 + static_cast<uint16_t>(event.fingerId);
    const Vec2 position = WindowToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) InputQueue::Press(position, finger);
    if (event.type == SDL_FINGERMOTION) InputQueue::Move(position, finger);
    if (event.type == SDL_FINGERUP) InputQueue::Release(position, finger);
}

// Key repeats are not filtered out, so a held Backspace is queued again with every repeat that SDL
// sends.
void QueueKey(const SDL_Keysym& pressed) {
    if (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL) && Input::IsTyping()) InputQueue::Type(Clipboard::Get());
    for (const auto& [code, key] : EditingKeys)
        if (code == pressed.sym) InputQueue::Key(key);
}

}

void QueueWindowInput(const SDL_Event& event, Vec2 windowPoints) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: QueueMouseButton(event.button, windowPoints); break;
    case SDL_MOUSEMOTION: InputQueue::Move(MouseToScreen(event.motion.x, event.motion.y, windowPoints)); break;
    case SDL_MOUSEWHEEL: InputQueue::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: QueueFinger(event.tfinger); break;
    case SDL_TEXTINPUT: InputQueue::Type(event.text.text); break;
    case SDL_KEYDOWN: QueueKey(event.key.keysym); break;
    }
}

}
