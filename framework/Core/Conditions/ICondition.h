#pragma once

#include "framework/Core/Observables/Observable.h"

namespace Velmor::Core {

/// Something that holds or not, and says when that changes.
class ICondition {
public:
    virtual ~ICondition() = default;

    virtual const IObservable<bool>& IsConditionMet() const = 0;
    /// Starts watching.
    virtual void Initialize() = 0;
    /// Stops watching.
    virtual void Dispose() = 0;
};

}
