/*
 * Stores an observable's callbacks and holds back changes to them while a notification runs.
 * Additions and removals share one queue, applied in the order of the requests: at once when idle,
 * otherwise when the outermost notification ends. The store is made on the first request, so
 * notifying before that does nothing.
 */
#include "framework/Core/Observables/ObservableBase.h"

namespace Velmor::Core {

using namespace Engine;

struct ObservableBase::Observers {
    /// An addition, or with no `call` a removal.
    using ModifyCallback = Callback;

    void Request(ModifyCallback change) {
        modifyCallbacks.push_back(std::move(change));
        ApplyIfIdle();
    }

    void EndNotification() {
        --runningNotifications;
        ApplyIfIdle();
    }

    void ApplyIfIdle() {
        if (runningNotifications > 0) return;
        for (ModifyCallback& change : std::exchange(modifyCallbacks, {})) Apply(std::move(change));
    }

    void Apply(ModifyCallback change) {
        // Every applied change also drops the callbacks whose lifetime object is gone.
        std::erase_if(callbacks, [](const Callback& each) { return !each.lifetime.IsAlive(); });
        const auto isMeant = [&](const Callback& each) {
            return each.listener == change.listener && (!change.method || each.method == change.method);
        };
        if (!change.call)
            std::erase_if(callbacks, isMeant);
        else if (!change.method || std::ranges::none_of(callbacks, isMeant))
            callbacks.push_back(std::move(change));
    }

    std::vector<Callback> callbacks;
    std::vector<ModifyCallback> modifyCallbacks;
    // A count, not a flag, because a callback may notify again: when the inner run ends, 2 becomes
    // 1 and the queue still waits.
    int runningNotifications = 0;
};

void ObservableBase::AddCallback(Callback callback) const {
    GetObservers().Request(std::move(callback));
}

void ObservableBase::RemoveCallback(const Object& listener, std::optional<MethodKey> method) const {
    GetObservers().Request({.listener = listener.GetHandle(), .method = method});
}

void ObservableBase::UpdateObservers() const {
    const std::shared_ptr observers = _observers;
    if (!observers) return;

    // Taken before the loop, because a callback may destroy this object; after that only locals
    // are touched.
    const Handle self = GetHandle();
    ++observers->runningNotifications;
    try {
        for (const Callback& callback : observers->callbacks)
            if (self.IsAlive() && callback.lifetime.IsAlive()) callback.call();
    } catch (...) {
        // Without this the count would stay above zero and later changes would never be applied.
        observers->EndNotification();
        throw;
    }
    observers->EndNotification();
}

ObservableBase::Observers& ObservableBase::GetObservers() const {
    if (!_observers) _observers = std::make_shared<Observers>();
    return *_observers;
}

}
