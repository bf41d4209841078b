/*
 * Turns queued presses, moves, wheel turns, texts and keys into the state and events of `Input`.
 * Apart from `CancelTouches`, the `InputQueue` functions only append to one queue; in the input
 * phase `ApplyQueue` takes entries from its front and hands each to the `Apply` for its type. A
 * touch then lands, follows a finger already held, or merely moves the pointer. Cancelling
 * bypasses the queue and takes effect at once.
 */
#include "engine/Input/Input.h"

#include "engine/Core/Text/Text.h"
#include "engine/Input/InputQueue.h"
#include "engine/Scene/Loop.h"

#include <deque>

namespace Engine {

namespace {

struct WheelTurn {
    Vec2 notches;
};

class InputState final : public Object {
public:
    using Happening = std::variant<Touch, WheelTurn, std::string, EKey>;

    InputState() { Loop::On(EPhase::Input).Subscribe(this, &InputState::ApplyQueue); }

    void CancelTouches() {
        // Emptied first, so that no press from before the cancelling lands afterwards. Each
        // `Apply` below erases the touch that it cancels, which is what ends the loop.
        queue.clear();
        while (!touches.empty()) Apply(Touch{touches.back().finger, ETouchPhase::Cancelled, touches.back().position});
    }

    std::deque<Happening> queue;
    std::vector<Touch> touches;
    Vec2 pointer{0};
    bool isMultiTouch = true;
    bool isTyping = false;

private:
    void ApplyQueue() {
        _landedThisFrame.clear();
        // The first entry that must wait also holds back those behind it. If a press, its release
        // and a key are queued together, the press applies now, the release and the key in the
        // next frame.
        while (!queue.empty() && !MustWait(queue.front())) {
            // Taken out before it is applied, because a listener may queue more or clear the
            // queue.
            const Happening next = std::move(queue.front());
            queue.pop_front();
            std::visit([this](const auto& happening) { Apply(happening); }, next);
        }
    }

    /// A finger does not lift in the frame in which it landed, and nothing overtakes it.
    bool MustWait(const Happening& happening) const {
        const Touch* touch = std::get_if<Touch>(&happening);
        return touch && touch->phase == ETouchPhase::Ended && std::ranges::count(_landedThisFrame, touch->finger) > 0;
    }

    // Moves and releases of a finger that is not held are dropped, except that the mouse still
    // moves the pointer while nothing is down.
    void Apply(const Touch& touch) {
        const auto held = std::ranges::find(touches, touch.finger, &Touch::finger);
        if (held != touches.end())
            Follow(held, touch);
        else if (touch.phase == ETouchPhase::Began)
            Land(touch);
        else if (touch.finger == InputQueue::Mouse && touches.empty())
            MovePointer(touch.position);
    }
    void Apply(WheelTurn turn) { Input::OnWheel.Notify(turn.notches); }
    void Apply(const std::string& text) { Input::OnText.Notify(text); }
    void Apply(EKey key) { Input::OnKey.Notify(key); }

    void Land(const Touch& touch) {
        // An ignored finger is not recorded, so its release finds no touch to follow.
        if (!isMultiTouch && !touches.empty()) return;
        touches.push_back(touch);
        _landedThisFrame.push_back(touch.finger);
        Announce(touch);
    }

    void Follow(std::vector<Touch>::iterator held, Touch touch) {
        // A second press means that the release was lost: the finger is simply still down.
        if (touch.phase == ETouchPhase::Began) touch.phase = ETouchPhase::Moved;
        // A touch that ended or was cancelled is erased before it is announced, so listeners no
        // longer find it in `Touches`.
        if (touch.phase == ETouchPhase::Moved)
            *held = touch;
        else
            touches.erase(held);
        Announce(touch);
    }

    void Announce(const Touch& touch) {
        // The oldest finger leads the pointer: with fingers 1 and 2 down, moving 2 leaves it
        // alone, and lifting 1 makes it jump to 2. The last finger to lift leaves it where it
        // lifted.
        MovePointer(touches.empty() ? touch.position : touches.front().position);
        Input::OnTouch.Notify(touch);
    }

    void MovePointer(Vec2 position) {
        // The new position is stored before the comparison with the old one, so listeners hear
        // only of real changes and can already poll the new value.
        if (std::exchange(pointer, position) != position) Input::OnPointerMoved.Notify(position);
    }

    std::vector<int> _landedThisFrame;
};

Global<InputState> inputState;

// Covers 0x00 to 0x1F and 0x7F to 0x9F, so tabs and line breaks are removed from typed text as
// well.
bool IsControlCharacter(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character < 0xA0);
}

}

std::span<const Touch> Input::Touches() {
    return inputState->touches;
}

Vec2 Input::PointerPosition() {
    return inputState->pointer;
}

bool Input::IsMultiTouch() {
    return inputState->isMultiTouch;
}

void Input::SetMultiTouch(bool isOn) {
    inputState->isMultiTouch = isOn;
}

bool Input::IsTyping() {
    return inputState->isTyping;
}

void Input::SetTyping(bool isTyping) {
    inputState->isTyping = isTyping;
}

void InputQueue::Press(Vec2 position, int finger) {
    inputState->queue.emplace_back(Touch{finger, ETouchPhase::Began, position});
}

void InputQueue::Move(Vec2 position, int finger) {
    inputState->queue.emplace_back(Touch{finger, ETouchPhase::Moved, position});
}

void InputQueue::Release(Vec2 position, int finger) {
    inputState->queue.emplace_back(Touch{finger, ETouchPhase::Ended, position});
}

void InputQueue::Wheel(Vec2 notches) {
    inputState->queue.emplace_back(WheelTurn{notches});
}

void InputQueue::Type(std::string_view text) {
    std::u32string characters = Text::Decode(text);
    std::erase_if(characters, IsControlCharacter);
    if (!characters.empty()) inputState->queue.emplace_back(Text::Encode(characters));
}

void InputQueue::Key(EKey key) {
    inputState->queue.emplace_back(key);
}

void InputQueue::CancelTouches() {
    inputState->CancelTouches();
}

}
