/*
 * Follows each finger from press to release and sends its events to the nearest entity that
 * handles them. OnTouch keeps one Finger per id: Press fills it, Move updates it and may begin a
 * drag, Release ends it. The targets of press and drag are both chosen at the press and may
 * differ.
 */
#include "engine/Ui/Pointer/Pointers.h"

#include "engine/Render/Screen.h"
#include "engine/Ui/UiQuery.h"

namespace Engine {

namespace {

constexpr float DragThresholdInches = 1 / 16.0f;

Global<Pointers> pointers;

template <class Handler> std::vector<Ref<Handler>> HandlersOn(Ref<Entity> entity) {
    if (!entity) return {};
    std::vector<Ref<Handler>> handlers = entity->GetComponents<Handler>();
    std::erase_if(handlers, [](const Ref<Handler>& handler) { return !handler.template As<Component>()->IsRunning(); });
    return handlers;
}

// Climbs until an entity has a running handler of at least one of the types. Past the root the
// result is empty, and SendToHandlers then does nothing.
template <class... Handlers> Ref<Entity> NearestWithHandler(Ref<Entity> entity) {
    while (entity && (HandlersOn<Handlers>(entity).empty() && ...)) entity = entity->Parent();
    return entity;
}

// type_identity_t keeps the argument out of deduction, so that Argument comes from the method's
// signature alone.
template <class Handler, class Argument>
void SendToHandlers(Ref<Entity> entity, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    for (const Ref<Handler>& handler : HandlersOn<Handler>(entity))
        if (handler) Guarded(handler.GetHandle().Get(), [&] { (*handler.*method)(argument); });
}

bool IsFarEnoughToDrag(const PointerEvent& event) {
    // At 160 dots per inch this is 10 pixels, measured from the press, so slow movements add up.
    const float threshold = DragThresholdInches * Screen::Dpi();
    const bool isFar = glm::distance(event.position, event.pressPosition) >= threshold;
    return std::ranges::any_of(HandlersOn<IDragHandler>(event.dragged), [&](const Ref<IDragHandler>& handler) {
        return isFar || !handler->UsesDragThreshold();
    });
}

}

Pointers::Pointers() {
    Input::OnTouch.Subscribe(this, &Pointers::OnTouch);
    Input::OnWheel.Subscribe(this, &Pointers::OnWheel);
}

void Pointers::Start() {
    *pointers;
}

Ref<Entity> Pointers::PressTarget(Ref<Entity> hit) {
    return NearestWithHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
}

void Pointers::OnTouch(const Touch& touch) {
    if (touch.phase == ETouchPhase::Began) {
        _fingers[touch.finger] = Press(touch.position);
        return;
    }
    // Taken out while handlers run: one of them may pause the game, which cancels the touches.
    auto held = _fingers.extract(touch.finger);
    if (!held) return;
    Move(held.mapped(), touch.position);
    // The touch is looked up again rather than judged by its phase: if a handler within Move had
    // it cancelled, the nested call returned above, and the finger is released here.
    if (std::ranges::count(Input::Touches(), touch.finger, &Touch::finger) > 0)
        _fingers.insert(std::move(held));
    else
        Release(held.mapped(), touch.phase == ETouchPhase::Ended);
}

void Pointers::OnWheel(Vec2 notches) {
    const Ref<Entity> target = NearestWithHandler<IWheelHandler>(UiQuery::HitTest(Input::PointerPosition()));
    SendToHandlers(target, &IWheelHandler::OnWheel, notches.y - notches.x);
}

Pointers::Finger Pointers::Press(Vec2 position) {
    const Ref<Entity> hit = UiQuery::HitTest(position);
    const Finger finger{.event = {.position = position,
                                  .pressPosition = position,
                                  .hit = hit,
                                  .dragged = NearestWithHandler<IDragHandler>(hit)},
                        .pressed = PressTarget(hit)};
    SendToHandlers(finger.pressed, &IPointerDownHandler::OnPointerDown, finger.event);
    return finger;
}

void Pointers::Move(Finger& finger, Vec2 position) {
    PointerEvent& event = finger.event;
    event.delta = position - std::exchange(event.position, position);
    if (event.delta == Vec2(0)) return;
    if (!event.isDragging && IsFarEnoughToDrag(event)) BeginDrag(finger);
    if (event.isDragging) SendToHandlers(event.dragged, &IDragHandler::OnDrag, event);
}

void Pointers::BeginDrag(Finger& finger) {
    finger.event.isDragging = true;
    // Clearing `pressed` keeps Release from sending a second up, or a click. When one entity takes
    // both press and drag it stays, so a click can still follow the drag.
    if (finger.pressed != finger.event.dragged)
        SendToHandlers(std::exchange(finger.pressed, {}), &IPointerUpHandler::OnPointerUp, finger.event);
    SendToHandlers(finger.event.dragged, &IDragHandler::OnDragBegin, finger.event);
}

void Pointers::Release(Finger& finger, bool mayClick) {
    const PointerEvent& event = finger.event;
    // Settled before the up handlers run, as they may change what lies under the finger. Press
    // targets are compared, not graphics, so sliding from one part of a button to another still
    // clicks.
    const bool isClick = mayClick && PressTarget(UiQuery::HitTest(event.position)) == finger.pressed;
    SendToHandlers(finger.pressed, &IPointerUpHandler::OnPointerUp, event);
    if (isClick) SendToHandlers(finger.pressed, &IPointerClickHandler::OnPointerClick, event);
    if (event.isDragging) SendToHandlers(event.dragged, &IDragHandler::OnDragEnd, event);
}

}
