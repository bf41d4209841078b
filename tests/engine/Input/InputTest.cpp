/*
 * Checks how queued input turns into events, frame by frame. Tests put touches, moves and text
 * into InputQueue, StepFrames hands them out, and the fixture's three subscriptions write what
 * arrives into one list, so that the order across touches, text and keys can be compared. The last
 * test starts one step earlier, with events of SDL.
 */
#include "engine/App/Application.h"
#include "engine/App/WindowInput.h"
#include "engine/Input/Clipboard.h"
#include "engine/Input/InputQueue.h"
#include "tests/Support/EngineTest.h"

#include <SDL2/SDL_events.h>

namespace Engine {

using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public EngineTest {
protected:
    InputTest() {
        Input::OnTouch.Subscribe(this, [this](const Touch& touch) {
            // Indexed by the phase's number, so the names must keep the order of that enum.
            constexpr const char* Phases[] = {"began", "moved", "ended", "cancelled"};
            _seen.push_back(fmt::format("{} {} {},{}", touch.finger, Phases[static_cast<int>(touch.phase)],
                                        touch.position.x, touch.position.y));
        });
        Input::OnText.Subscribe(this, [this](const std::string& text) { _seen.push_back(text); });
        Input::OnKey.Subscribe(this, [this](EKey key) { _seen.push_back(EnumName(key)); });
    }

    // Empties the list as well, so each check sees just what came since the last one.
    std::vector<std::string> TakeSeen() { return std::exchange(_seen, {}); }
    std::vector<std::string> SeenInNextFrame() {
        StepFrames();
        return TakeSeen();
    }

private:
    std::vector<std::string> _seen;
};

TEST_F(InputTest, ATapWithinOneFrameIsHeldForAFrameAndNothingOvertakesIt) {
    InputQueue::Press({1, 2});
    InputQueue::Move({3, 4});
    InputQueue::Release({5, 6});
    // The release waits for the next frame, so that code asking once per frame sees the press. The
    // text queued after it waits too, and loses its line break.
    InputQueue::Type("a\n");
    EXPECT_FALSE(Input::IsPressed());

    EXPECT_THAT(SeenInNextFrame(), ElementsAre("0 began 1,2", "0 moved 3,4"));
    EXPECT_TRUE(Input::IsPressed());
    EXPECT_THAT(SeenInNextFrame(), ElementsAre("0 ended 5,6", "a"));
    EXPECT_FALSE(Input::IsPressed());
    EXPECT_EQ(Input::PointerPosition(), Vec2(5, 6));
}

TEST_F(InputTest, ThePointerFollowsTheOldestFingerOrElseTheHoveringMouse) {
    InputQueue::Move({9, 9});
    EXPECT_THAT(SeenInNextFrame(), IsEmpty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(9, 9));

    InputQueue::Press({1, 1}, 1);
    InputQueue::Press({2, 2}, 2);
    // The mouse is not pressed, so its move must not take the pointer from finger 1, the oldest
    // one down.
    InputQueue::Move({8, 8});
    StepFrames();
    EXPECT_EQ(Input::PointerPosition(), Vec2(1, 1));

    InputQueue::Release({1, 1}, 1);
    StepFrames();
    EXPECT_EQ(Input::PointerPosition(), Vec2(2, 2));
}

TEST_F(InputTest, WithoutMultiTouchASecondFingerIsIgnoredUntilItLifts) {
    Input::SetMultiTouch(false);
    InputQueue::Press({1, 1}, 1);
    InputQueue::Press({2, 2}, 2);
    EXPECT_THAT(SeenInNextFrame(), ElementsAre("1 began 1,1"));

    InputQueue::Release({1, 1}, 1);
    // Finger 2 stays ignored even after finger 1 has lifted; its next press, in the same frame,
    // counts as a new touch.
    InputQueue::Move({3, 3}, 2);
    InputQueue::Release({3, 3}, 2);
    InputQueue::Press({4, 4}, 2);
    EXPECT_THAT(SeenInNextFrame(), ElementsAre("1 ended 1,1", "2 began 4,4"));
}

TEST_F(InputTest, APauseOrALossOfFocusCancelsTouchesForGood) {
    Application application({});
    for (const bool isPause : {true, false}) {
        InputQueue::Press({1, 1});
        SeenInNextFrame();
        // Still in the queue when the pause comes, so it is dropped: it neither begins nor is
        // cancelled.
        InputQueue::Press({2, 2}, 1);

        isPause ? application.SetPaused(true) : application.SetFocus(false);
        EXPECT_THAT(TakeSeen(), ElementsAre("0 cancelled 1,1"));

        application.SetPaused(false);
        // The touch has ended with its cancellation, so the late release must stay silent.
        InputQueue::Release({1, 1});
        EXPECT_THAT(SeenInNextFrame(), IsEmpty());
    }
}

TEST_F(InputTest, TheWindowsEventsArriveInPixelsFromTheBottomLeft) {
    const Window window({.isOffscreen = true});
    const Vec2 denseWindow(270, 480);
    Input::SetTyping(true);
    Clipboard::Set("Tom\r\n");
    // The window is 270 by 480 points but twice that in pixels. A click at 67,7 means the middle
    // of that point: 67.5 * 2 = 135 and (480 - 7.5) * 2 = 945. The touch is given in fractions
    // from the top: 0.5 * 540 = 270 and 0.75 * 960 = 720. It arrives as finger 1, as 0 is the
    // mouse. The right button gives nothing, and Ctrl+V gives the clipboard's text without its
    // line end.
    const SDL_Event events[] = {
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}},
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 67, .y = 7}},
        {.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 0, .x = 0.5f, .y = 0.25f}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}},
        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}},
    };
    for (const SDL_Event& event : events) QueueWindowInput(event, denseWindow);

    EXPECT_THAT(SeenInNextFrame(), ElementsAre("0 began 135,945", "1 began 270,720", "Tom", "Backspace"));
}

}
