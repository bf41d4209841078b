#pragma once

#include "engine/Core/Objects/Object.h"

#include <functional>

namespace Velmor::Core {

/// Marks a method as a receiver, by knowing how to put it on its signal's bus. `SignalReceiver` makes one.
struct SignalReceiverAttribute {
    std::function<void(Engine::Object& target)> subscribe;
    /// Undoes one `subscribe`.
    std::function<void(Engine::Object& target)> unsubscribe;
};

}
