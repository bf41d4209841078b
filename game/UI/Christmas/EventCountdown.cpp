/*
 * Runs a label's countdown as a coroutine, one step a second.
 */
#include "game/UI/Christmas/EventCountdown.h"

#include "engine/Core/Async/Wait.h"
#include "game/UI/Base/LiveEventTimeText.h"

namespace Ostrand::UI {

using namespace Engine;

Routine EventCountdown(Ref<Label> text, std::function<TimeSpan()> timeLeft, std::function<void()> atZero) {
    for (TimeSpan left = timeLeft(); left > TimeSpan(); left = timeLeft()) {
        // Without a label the wait still runs, so `atZero` still comes.
        if (text) text->SetText(LiveEventTimeText(left));
        co_await Seconds(1);
    }
    if (atZero) atZero();
}

}
