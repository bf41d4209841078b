#pragma once

#include "engine/Scene/Component.h"

namespace Velmor {

/// The base of the managers that the SDK puts on its own entity as it starts.
template <class T> class SdkManager : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SdkManager>& type) { type.template Base<Component>(); }

    /// Empty before the SDK has started.
    static Engine::Ref<T> Instance() { return *instance; }

protected:
    /// A second one destroys its own entity.
    void OnCreate() final {
        if (*instance) return GetEntity().Destroy();
        *instance = static_cast<T*>(this);
        GetEntity().MakePersistent();
        OnRegistered();
    }

private:
    virtual void OnRegistered() {}

    static inline Engine::Global<Engine::Ref<T>> instance;
};

}
