#pragma once

#include "engine/Core/Objects/Ref.h"
#include "framework/Core/Signals/Attributes/SignalReceiverAttribute.h"

#include <vector>

namespace Velmor::Core {

/// Subscribes all the receivers of an object, and remembers whose it has subscribed.
class SignalAttributeSubscriber {
public:
    /// False, and nothing changes, for an object that it has subscribed already or that has no receivers.
    bool Subscribe(Engine::Object& target);
    void Unsubscribe(Engine::Object& target);

private:
    struct Subscription {
        Engine::Ref<Engine::Object> target;
        std::vector<const SignalReceiverAttribute*> receivers;
    };

    std::vector<Subscription>::iterator Find(Engine::Object& target);

    std::vector<Subscription> _subscriptions;
};

}
