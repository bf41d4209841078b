#pragma once

#include "engine/Core/Objects/Object.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace Velmor::Core {

/// The part of an observable that does not depend on its value: the set of callbacks.
class ObservableBase : public Engine::Object {
public:
    ObservableBase() = default;
    ObservableBase(const ObservableBase&) : Object() {} ///< Callbacks stay with the one that they subscribed to.
    ObservableBase& operator=(const ObservableBase&) = delete;

protected:
    using MethodKey = std::array<uintptr_t, 2>;

    struct Callback {
        Engine::Handle listener;
        Engine::Handle lifetime;
        std::optional<MethodKey> method; ///< A lambda has none, and so is never the same as another.
        std::function<void()> call;
    };

    void AddCallback(Callback callback) const;
    /// Without a method, removes all of the listener's.
    void RemoveCallback(const Object& listener, std::optional<MethodKey> method) const;
    void UpdateObservers() const;

private:
    struct Observers;

    Observers& GetObservers() const;

    /// Shared with a running notification, because a callback may destroy the observable.
    mutable std::shared_ptr<Observers> _observers;
};

}
