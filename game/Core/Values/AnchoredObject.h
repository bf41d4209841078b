#pragma once

#include "framework/Core/Observables/Observable.h"

namespace Ostrand::Core {

/// A value that several owners can each override and give back, without knowing of each other. The newest override
/// holds, and the default when there is none. An override lasts until it is cleared, even if its anchor does not.
template <class T> class AnchoredObject {
public:
    explicit AnchoredObject(T defaultValue) : _defaultValue(defaultValue), _activeValue(std::move(defaultValue)) {}

    const Velmor::Core::IObservable<T>& ActiveValue() const { return _activeValue; }

    /// Replaces the anchor's earlier override, if it has one.
    void Override(T value, const Engine::Object& anchor) {
        Remove(anchor);
        _overrideEntries.push_back({value, anchor.GetHandle()});
        _activeValue.Set(std::move(value));
    }

    void ClearOverride(const Engine::Object& anchor) {
        Remove(anchor);
        _activeValue.Set(_overrideEntries.empty() ? _defaultValue : _overrideEntries.back().Value);
    }

private:
    struct OverrideEntry {
        T Value;
        Engine::Handle Anchor;
    };

    void Remove(const Engine::Object& anchor) {
        std::erase_if(_overrideEntries, [&](const OverrideEntry& entry) { return entry.Anchor == anchor.GetHandle(); });
    }

    T _defaultValue;
    std::vector<OverrideEntry> _overrideEntries;
    Velmor::Core::Observable<T> _activeValue;
};

using AnchoredBool = AnchoredObject<bool>;

}
