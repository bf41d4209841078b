#pragma once

#include "framework/Core/Signals/Core/SignalBus.h"

namespace Velmor::Core {

/// What `SignalModule` finds on each `ISignalListener` that a component's `ENGINE_TYPE` line names.
struct SignalListenerAttribute {
    void (*subscribe)(Engine::Object& listener);
};

/// An object that listens to one bus as a whole. Most classes describe a `SignalReceiver` instead.
template <Signal T> class ISignalListener {
public:
    static void Describe(Engine::TypeBuilder<ISignalListener>& type) {
        type.Attribute(SignalListenerAttribute{
            [](Engine::Object& listener) { SignalBus<T>::Subscribe(dynamic_cast<ISignalListener&>(listener)); }});
    }

    virtual ~ISignalListener() = default;
    virtual void OnEventReceived(const T& gameEvent) = 0;
};

}
