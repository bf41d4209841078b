#pragma once

#include "engine/Core/Objects/Event.h"
#include "engine/Core/Types/TypeBuilder.h"
#include "framework/Core/Signals/API/ISignal.h"
#include "framework/Core/Signals/Core/SignalAttributeSubscriber.h"

#include <thread>

namespace Velmor::Core {

template <Signal T> class ISignalListener;

/// Carries signals of type `T` from whoever dispatches them to whoever listens; neither knows the other. A listener
/// that is destroyed is never called again, so only one that stops listening sooner has to unsubscribe.
template <Signal T> class SignalBus {
public:
    /// Calls those who were listening when the call began. What one of them throws ends the call and reaches the
    /// caller. From any thread but the one that first used this bus, it does nothing.
    static void Dispatch(T signal = {}) {
        if (state->mainThreadId == std::this_thread::get_id()) state->listeners(signal);
    }

    /// Subscribes every receiver of `target`, each to the bus of its own signal, whatever `T` is. A second call through
    /// the same `T` does nothing; one through another `T` makes every receiver run once more for each signal.
    static void Subscribe(Engine::Object* target) {
        if (target) subscriber->Subscribe(*target);
    }
    /// Undoes the `Subscribe` made through this same `T`.
    static void Unsubscribe(Engine::Object* target) {
        if (target) subscriber->Unsubscribe(*target);
    }

    /// A listener is held once, however often it subscribes.
    static void Subscribe(ISignalListener<T>& listener) {
        Unsubscribe(listener);
        state->listeners.Subscribe(&listener, &ISignalListener<T>::OnEventReceived);
    }
    static void Unsubscribe(ISignalListener<T>& listener) {
        state->listeners.Unsubscribe(&Engine::AsObject(listener), &ISignalListener<T>::OnEventReceived);
    }

    /// For `SignalReceiver`.
    template <class Target, class Method> static SignalReceiverAttribute Receiver(Method method) {
        return {[=](Engine::Object& target) { state->listeners.Subscribe(&static_cast<Target&>(target), method); },
                [=](Engine::Object& target) { state->listeners.Unsubscribe(&target, method); }};
    }

private:
    struct State {
        Engine::Event<T&> listeners;
        std::thread::id mainThreadId = std::this_thread::get_id();
    };

    static inline Engine::Global<State> state;
    static inline Engine::Global<SignalAttributeSubscriber> subscriber;
};

/// Marks a method that takes a signal: `type.Attribute(SignalReceiver(&Hud::OnLevelLoaded));`. Subclasses inherit it.
/// It is called once its object has gone through `SignalBus::Subscribe`, or carries a `SignalListenerMarker`.
template <class Target, class Argument> SignalReceiverAttribute SignalReceiver(void (Target::*method)(Argument)) {
    return SignalBus<std::remove_cvref_t<Argument>>::template Receiver<Target>(method);
}

/// The same for a method that has no use for the signal itself: `SignalReceiver<LevelLoadedSignal>(&Hud::Refresh)`.
template <Signal T, class Target> SignalReceiverAttribute SignalReceiver(void (Target::*method)()) {
    return SignalBus<T>::template Receiver<Target>(method);
}

}
