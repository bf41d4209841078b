/*
 * Keeps an event's listeners in a shared list that is copied on write. A dispatch holds its own
 * pointer to the list, and `Edit` clones the list while such a pointer exists, so adding or
 * removing never disturbs a running loop. Each lifetime is tested just before its call, so a
 * listener destroyed midway is skipped.
 */
#include "engine/Core/Objects/Event.h"

#include "engine/Core/Log.h"

#include <algorithm>

namespace Engine {

bool EventBase::HasListeners() const {
    return _subscriptions && std::ranges::any_of(*_subscriptions, [](auto& each) { return each->lifetime.IsAlive(); });
}

void EventBase::Unsubscribe(const Object* listener) {
    std::erase_if(Edit(), [&](auto& each) { return each->listener == listener->GetHandle(); });
}

void EventBase::Add(Subscription subscription) {
    Edit().push_back(std::make_shared<const Subscription>(std::move(subscription)));
}

void EventBase::RemoveLast(const Object& listener, MethodKey method) {
    Subscriptions& list = Edit();
    auto last = std::find_if(list.rbegin(), list.rend(), [&](auto& each) {
        return each->listener == listener.GetHandle() && each->method == method;
    });
    // `base()` of a reverse iterator is one past its element: if the match is the last of three,
    // `last.base()` is `end()`. Stepping on once first yields the match itself.
    if (last != list.rend()) list.erase(std::next(last).base());
}

void EventBase::Raise(void* arguments) const {
    // A listener may destroy this event, so only the snapshot is touched from here on.
    const auto snapshot = _subscriptions;
    if (!snapshot) return;
    for (const auto& each : *snapshot)
        if (each->lifetime.IsAlive()) each->call(arguments);
}

void EventBase::RaiseGuarded(void* arguments) const {
    const auto snapshot = _subscriptions;
    if (!snapshot) return;
    for (const auto& each : *snapshot)
        if (each->lifetime.IsAlive()) Guarded(each->listener.Get(), [&] { each->call(arguments); });
}

EventBase::Subscriptions& EventBase::Edit() {
    if (!_subscriptions)
        _subscriptions = std::make_shared<Subscriptions>();
    else if (_subscriptions.use_count() > 1)
        _subscriptions = std::make_shared<Subscriptions>(*_subscriptions);
    // Dead entries leave the list only here, so between edits readers must test `lifetime`
    // themselves.
    std::erase_if(*_subscriptions, [](auto& each) { return !each->lifetime.IsAlive(); });
    return *_subscriptions;
}

}
