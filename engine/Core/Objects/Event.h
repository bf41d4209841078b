#pragma once

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Objects/Ref.h"

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace Engine {

/// The part of `Event` that does not depend on its arguments.
class EventBase {
public:
    constexpr EventBase() = default;
    EventBase(const EventBase&) {} ///< Listeners stay with the event that they subscribed to.
    EventBase& operator=(const EventBase&) { return *this; }
    virtual ~EventBase() = default;

    bool HasListeners() const;
    /// Ends every subscription that `listener` made.
    void Unsubscribe(const Object* listener);
    void Clear() { _subscriptions.reset(); }

protected:
    using MethodKey = std::array<uintptr_t, 2>;

    struct Subscription {
        Handle listener;
        Handle lifetime; ///< The listener itself, or something of its that ends sooner.
        MethodKey method{};
        std::function<void(void* arguments)> call;
    };

    virtual void Add(Subscription subscription);
    void RemoveLast(const Object& listener, MethodKey method);
    void Raise(void* arguments) const;
    void RaiseGuarded(void* arguments) const;

private:
    using Subscriptions = std::vector<std::shared_ptr<const Subscription>>;

    /// The list without its dead entries, and not shared with a running dispatch.
    Subscriptions& Edit();

    std::shared_ptr<Subscriptions> _subscriptions;
};

/// Calls its listeners in subscription order, over a snapshot: subscribing or unsubscribing during a call counts from
/// the next call. A subscription ends with its listener, at once, so there is nothing to undo in a destructor.
template <class... Args> class Event : public EventBase {
public:
    /// `handler` is a method of `listener` or a lambda; it takes the event's arguments, or none.
    template <class Listener, class Handler> void Subscribe(Listener* listener, Handler handler) {
        Subscribe(listener, std::move(handler), AsObject(*listener));
    }

    /// For a component, from its `OnEnable`: the subscription ends when the component is disabled.
    template <class Listener, class Handler> void SubscribeWhileEnabled(Listener* listener, Handler handler) {
        Subscribe(listener, std::move(handler), listener->WhileEnabled());
    }

    /// Ends the latest subscription of this method.
    template <class Method> void Unsubscribe(const Object* listener, Method method) {
        RemoveLast(*listener, std::bit_cast<MethodKey>(method));
    }
    using EventBase::Unsubscribe;

    /// What a listener throws ends the call and reaches the caller.
    void operator()(Args... args) const {
        Arguments arguments(args...);
        Raise(&arguments);
    }

    /// What a listener throws is logged, and the others are still called.
    void Notify(Args... args) const {
        Arguments arguments(args...);
        RaiseGuarded(&arguments);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Listener, class Handler>
    void Subscribe(Listener* listener, Handler handler, const Object& lifetime) {
        Subscription subscription{AsObject(*listener).GetHandle(), lifetime.GetHandle()};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            subscription.method = std::bit_cast<MethodKey>(handler);
            subscription.call = [=](void* arguments) { Call(arguments, handler, listener); };
        } else {
            subscription.call = [call = std::move(handler)](void* arguments) mutable { Call(arguments, call); };
        }
        Add(std::move(subscription));
    }

    template <class Handler, class... Self> static void Call(void* arguments, Handler& handler, Self... self) {
        if constexpr (std::is_invocable_v<Handler&, Self..., Args&...>)
            std::apply([&](Args&... args) { std::invoke(handler, self..., args...); },
                       *static_cast<Arguments*>(arguments));
        else
            std::invoke(handler, self...);
    }
};

/// An event of a static hub, which shutdown clears: `static inline GlobalEvent<int> OnLevelWon;`.
template <class... Args> class GlobalEvent final : public Event<Args...>, GlobalBase {
public:
    constexpr GlobalEvent() = default;

private:
    void Add(EventBase::Subscription subscription) override {
        ClearAtShutdown();
        EventBase::Add(std::move(subscription));
    }
    void ClearGlobal() override { EventBase::Clear(); }
};

}
