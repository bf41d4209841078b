#pragma once

#include "framework/Core/Providers/Singleton.h"

namespace Velmor::Core {

/// A well-known slot for one replaceable `TProvided`, which it does not own. `TProvider` is the deriving class.
template <class TProvider, class TProvided> class BaseProvider : public Singleton<TProvider> {
public:
    static TProvider& Instance() {
        const Engine::Ref<TProvider> existing = Singleton<TProvider>::Instance();
        return existing ? *existing : *madeOnDemand;
    }

    /// The registered one while it lives; else the default, if there is one.
    Engine::Ref<TProvided> ProvidedValue() { return _providedValue ? _providedValue : GetDefaultData(); }
    void RegisterProvider(Engine::Ref<TProvided> providedData) { _providedValue = providedData; }
    /// Does nothing if another is registered.
    void DeregisterProvider(Engine::Ref<TProvided> providedData) {
        if (_providedValue == providedData) _providedValue = nullptr;
    }

protected:
    virtual Engine::Ref<TProvided> GetDefaultData() { return {}; }

private:
    static inline Engine::Global<TProvider> madeOnDemand;

    Engine::Ref<TProvided> _providedValue;
};

}
