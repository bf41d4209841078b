/*
 * Prints what is on screen, one line for each visible element that has text or is a control,
 * starting the game if need be. The corners are printed as fractions of the screen, the form in
 * which the touch steps take their points.
 */
#include "engine/Ui/UiQuery.h"
#include "tools/playtest/Finger.h"
#include "tools/playtest/Vocabulary.h"

namespace Playtest {

using namespace Engine;

namespace {

void PrintScreen(Playthrough& game) {
    game.Start();
    for (const VisibleElement& element : UiQuery::Visible()) {
        if (element.text.empty() && !element.isControl) continue;
        // The rectangle's y grows upwards, so its top is at `Max().y`.
        const Vec2 topLeft = Finger::ToFractions({element.rect.Min().x, element.rect.Max().y});
        const Vec2 bottomRight = Finger::ToFractions({element.rect.Max().x, element.rect.Min().y});
        // The text is written as JSON, which escapes line breaks and so keeps each element on one
        // line.
        fmt::print("{:6} {:.3f} {:.3f} to {:.3f} {:.3f}  {}{}\n", element.isControl ? "button" : "text", topLeft.x,
                   topLeft.y, bottomRight.x, bottomRight.y, element.entity->Path(),
                   element.text.empty() ? "" : "  " + Json(element.text).ToString());
    }
}

const StepWord ScreenWord("screen", [](Arguments&) -> Step { return PrintScreen; });

}

}
