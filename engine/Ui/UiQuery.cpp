/*
 * Answers what is under a point and what can be seen, from the lists that CanvasElement gives. The
 * layout is updated before a list is taken, since the rectangles depend on it. Visible and Reaches
 * share with the pointer code its notion of a press target, so that they agree with what a press
 * would do.
 */
#include "engine/Ui/UiQuery.h"

#include "engine/Ui/CanvasElement.h"
#include "engine/Ui/Controls/Control.h"
#include "engine/Ui/Pointer/Pointers.h"
#include "engine/Ui/Text/Label.h"

#include <unordered_set>

namespace Engine {

namespace {

template <class T> bool AnyRunning(const Entity& entity, bool (T::*holds)() const) {
    return std::ranges::any_of(entity.GetComponents<T>(), [&](const Ref<T>& component) {
        return component->IsRunning() && (*component.*holds)();
    });
}

bool StopsTaps(const Entity& entity) {
    return AnyRunning(entity, &Control::TakesTaps) || AnyRunning(entity, &Graphic::BlocksTaps);
}

// An entity without a Control counts too if presses go to it; one with a Control must also accept
// input and take taps at the moment.
bool AnswersToTaps(Entity& entity) {
    const Ref<Control> control = entity.GetComponent<Control>();
    return Pointers::PressTarget(entity) == &entity && (!control || (control->AcceptsInput() && control->TakesTaps()));
}

std::string TextOn(const Entity& entity) {
    const Ref<Label> label = entity.GetComponent<Label>();
    return label && label->IsRunning() && label->HasInk() ? label->PlainText() : "";
}

/// A label in a rectangle of no size still shows its text.
Rect ShownRect(const CanvasElement& element) {
    // Such a label is measured by its text instead, which is then cut to the element's clip here.
    const Ref<Label> label = element.rect->GetComponent<Label>();
    if (!label || !element.rect->LocalRect().IsEmpty()) return element.ScreenRect();
    return element.projection.ToScreen(label->TextRect()).Intersection(element.clip);
}

}

Ref<Entity> UiQuery::HitTest(Vec2 screenPoint) {
    Layout::Update();
    const std::vector<CanvasElement> elements = CanvasElement::Tappable();
    // Goes from the last element to the first, so the foremost match wins.
    for (const CanvasElement& element : std::views::reverse(elements))
        if (element.Contains(screenPoint) && StopsTaps(element.rect->GetEntity())) return element.rect->GetEntity();
    return {};
}

std::vector<VisibleElement> UiQuery::Visible() {
    Layout::Update();
    const std::vector<CanvasElement> elements = CanvasElement::Seen();

    std::unordered_set<const Entity*> shown;
    for (const CanvasElement& element : elements) {
        Entity& entity = element.rect->GetEntity();
        if (ShownRect(element).IsEmpty() || !(AnyRunning(entity, &Graphic::HasInk) || AnswersToTaps(entity))) continue;
        // Marks the entity and all above it. The climb stops at one that is already marked,
        // because its own ancestors were marked with it.
        for (Ref<Entity> above = entity; above && shown.insert(above.Get()).second;) above = above->Parent();
    }

    std::vector<VisibleElement> visible;
    // A second pass, because a parent may be marked only by a child that comes later in the list.
    // It also keeps the order of `elements`.
    for (const CanvasElement& element : elements) {
        Entity& entity = element.rect->GetEntity();
        if (shown.contains(&entity))
            visible.push_back({entity, ShownRect(element), TextOn(entity), AnswersToTaps(entity)});
    }
    return visible;
}

bool UiQuery::Reaches(Vec2 screenPoint, const Entity& target) {
    const Ref<Entity> hit = HitTest(screenPoint);
    if (!hit) return false;
    // A hit on a button's background reaches the label inside the button, but a hit on a mere
    // panel does not reach what the panel holds.
    return hit->IsWithin(target) || (target.IsWithin(*hit) && Pointers::PressTarget(hit) == hit);
}

}
