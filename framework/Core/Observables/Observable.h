#pragma once

#include "engine/Core/Objects/Ref.h"
#include "framework/Core/Observables/ObservableBase.h"

#include <bit>
#include <cmath>

namespace Velmor::Core {

/// The side of an `Observable` that its owner hands out: a value to read and to follow.
///
/// A handler is a method of the listener or a lambda, and takes the value or nothing. A method is held once, however
/// often it subscribes. Subscribing and unsubscribing during a notification count from the end of it, but a listener
/// that is destroyed is never called again.
template <class T> class IObservable : public ObservableBase {
public:
    const T& Value() const { return _value; }

    /// With `initialUpdate`, also calls the handler at once.
    template <class Listener, class Handler>
    const T& SubscribeToValueChange(Listener* listener, Handler handler, bool initialUpdate = true) const {
        return Subscribe(listener, std::move(handler), Engine::AsObject(*listener), initialUpdate);
    }

    /// For a component, from its `OnEnable`: the subscription ends when the component is disabled.
    template <class Listener, class Handler>
    const T& SubscribeWhileEnabled(Listener* listener, Handler handler, bool initialUpdate = true) const {
        return Subscribe(listener, std::move(handler), listener->WhileEnabled(), initialUpdate);
    }

    template <class Method> const T& UnsubscribeFromValueChange(const Object* listener, Method method) const {
        RemoveCallback(*listener, std::bit_cast<MethodKey>(method));
        return _value;
    }

    /// Ends every subscription that `listener` made.
    const T& UnsubscribeFromValueChange(const Object* listener) const {
        RemoveCallback(*listener, std::nullopt);
        return _value;
    }

protected:
    explicit IObservable(T initialValue) : _value(std::move(initialValue)) {}

    T _value;

private:
    template <class Listener, class Handler>
    const T& Subscribe(Listener* listener, Handler handler, const Object& lifetime, bool initialUpdate) const {
        Callback callback{Engine::AsObject(*listener).GetHandle(), lifetime.GetHandle()};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            callback.method = std::bit_cast<MethodKey>(handler);
            callback.call = [=, this] { Call(handler, listener); };
        } else {
            callback.call = [=, this] { Call(handler); };
        }
        AddCallback(callback);
        if (initialUpdate) callback.call();
        return _value;
    }

    template <class Handler, class... Self> void Call(const Handler& handler, Self... self) const {
        if constexpr (std::is_invocable_v<const Handler&, Self..., const T&>)
            std::invoke(handler, self..., _value);
        else
            std::invoke(handler, self...);
    }
};

/// A value that tells its subscribers when it changes.
template <class T> class Observable final : public IObservable<T> {
public:
    explicit Observable(T initialValue = T()) : IObservable<T>(std::move(initialValue)) {}

    /// Does nothing if the value equals the current one. What a subscriber throws ends the notification and reaches the
    /// caller; the value stays set.
    void Set(T value, bool setWithoutUpdate = false) {
        if (AreEqual(value, this->_value)) return;
        this->_value = std::move(value);
        if (!setWithoutUpdate) this->UpdateObservers();
    }

private:
    static bool AreEqual(const T& a, const T& b) {
        if constexpr (std::floating_point<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }
};

namespace ObservableUtility {

/// Makes `observable` take each new value of `other`, until the returned action is called or either is destroyed.
template <class T>
std::function<void()> SubscribeToOtherObservable(Observable<T>& observable, const IObservable<T>& other,
                                                 bool initialUpdate = true) {
    other.SubscribeToValueChange(&observable, [&observable](const T& value) { observable.Set(value); }, initialUpdate);
    return [follower = Engine::Ref(observable), followed = Engine::Ref(other)]() mutable {
        if (follower && followed) followed->UnsubscribeFromValueChange(follower.Get());
        followed = nullptr;
    };
}

}

}
