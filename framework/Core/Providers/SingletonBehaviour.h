#pragma once

#include "engine/Scene/Component.h"

namespace Velmor::Core {

/// The base of a component `T` of which one serves the whole game. The first one wins; a later one destroys its own
/// entity. A subclass that overrides `OnCreate` or `OnEnable` calls this class's first.
template <class T> class SingletonBehaviour : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SingletonBehaviour>& type) {
        type.template Base<Component>().Field("keepAcrossScenes", &SingletonBehaviour::keepAcrossScenes);
    }

    /// Empty until one is created, and after it is destroyed.
    static Engine::Ref<T> Instance() { return *instance; }

protected:
    void OnCreate() override { EnsureInstance(); }
    void OnEnable() override { EnsureInstance(); }
    /// False for a later one, which runs until the end of the frame.
    bool IsInstance() const { return instance->Get() == this; }

    bool keepAcrossScenes = true;

private:
    void EnsureInstance() {
        if (std::exchange(_instanceSet, true)) return;
        if (const Engine::Ref<Component> first = *instance) {
            Engine::Log::Error("Singleton Object '{}' already present as '{}'", Name(), first->Name());
            return GetEntity().Destroy();
        }
        *instance = static_cast<T*>(this);
        if (keepAcrossScenes) GetEntity().MakePersistent();
    }

    static inline Engine::Global<Engine::Ref<T>> instance;

    bool _instanceSet = false;
};

}
