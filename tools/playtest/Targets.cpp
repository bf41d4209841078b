/*
 * Finds elements on screen by name or by text and taps them, for the steps that name a target. An
 * element counts as reachable when a touch at its centre would get to it, and taps on targets go
 * to that same centre. The foremost match comes first, so it wins when several can be reached.
 */
#include "tools/playtest/Targets.h"

#include "engine/Core/Text/Text.h"
#include "tools/playtest/Entities.h"
#include "tools/playtest/Finger.h"

namespace Playtest {

using namespace Engine;

namespace {

bool IsReachable(const VisibleElement& element) {
    // Only the centre counts: an element with a free edge but a covered centre is not reachable.
    return UiQuery::Reaches(element.rect.Center(), *element.entity);
}

bool HasText(const VisibleElement& element, std::string_view text) {
    // Without the first test an empty target would match every element that has no text. Line
    // breaks count as spaces and case is ignored, so "try again" finds "Try\nAgain".
    return !text.empty() && Text::EqualsIgnoringCase(Text::Replace(Text::Trim(element.text), "\n", " "), text);
}

}

std::vector<VisibleElement> FindTargets(std::string_view target) {
    std::vector<VisibleElement> elements = UiQuery::Visible();
    std::erase_if(elements, [&](const VisibleElement& element) {
        return !IsCalled(*element.entity, target) && !HasText(element, target);
    });
    // Puts the foremost element first, which `TapTarget` relies on for its choice and for its
    // message.
    std::ranges::reverse(elements);
    return elements;
}

void TapTarget(Playthrough& game, std::string_view target) {
    game.Start();
    const std::vector<VisibleElement> elements = FindTargets(target);
    if (elements.empty()) throw StepFailure("it is not visible; {}", DescribeScreen());

    // A covered match is passed over for one further back that can be reached.
    const auto reachable = std::ranges::find_if(elements, IsReachable);
    if (reachable != elements.end()) return Finger::Tap(game, reachable->rect.Center());

    // There is at least one element here, as an empty list has failed above.
    const VisibleElement& foremost = elements.front();
    // Null when the point hits nothing, which the message then says.
    const Ref<Entity> cover = UiQuery::HitTest(foremost.rect.Center());
    throw StepFailure("a tap on {} would land on {}", foremost.entity->Path(), cover ? cover->Path() : "nothing");
}

bool TryTapTarget(Playthrough& game, std::string_view target) {
    game.Start();
    const std::vector<VisibleElement> elements = FindTargets(target);
    const auto reachable = std::ranges::find_if(elements, IsReachable);
    // Covers both cases, no match and only covered ones, since an empty list also gives its end.
    if (reachable == elements.end()) return false;
    Finger::Tap(game, reachable->rect.Center());
    return true;
}

std::vector<VisibleElement> ReachableControls() {
    std::vector<VisibleElement> elements = UiQuery::Visible();
    // Controls keep the order of `UiQuery::Visible`; unlike the targets, they are not reversed.
    std::erase_if(elements, [](const VisibleElement& element) { return !element.isControl || !IsReachable(element); });
    return elements;
}

std::string DescribeScreen() {
    std::vector<std::string> texts;
    // Quoted as JSON, so that texts with commas or line breaks stay apart in the joined list.
    for (const VisibleElement& element : UiQuery::Visible())
        if (!element.text.empty()) texts.push_back(Json(element.text).ToString());
    return "the screen shows " + (texts.empty() ? "no text" : Text::Join(texts, ", "));
}

}
