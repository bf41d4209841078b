#pragma once

#include "engine/Core/Text/Text.h"
#include "engine/Scene/Scene.h"

namespace Velmor {

/// The base of a component `T` of which there is one, and that is only ever found. A later one destroys its own entity.
/// A subclass that overrides `OnCreate` calls this class's first.
template <class T> class UISingleton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISingleton>& type) { type.template Base<Component>(); }

    static Engine::Ref<T> Instance() {
        if (!*instance) *instance = Engine::Scenes::Find<T>();
        return *instance;
    }

protected:
    void OnCreate() override {
        if (!*instance) *instance = static_cast<T*>(this);
        if (IsInstance()) return;
        Engine::Log::Info("Multiple Instances of type {} are found, so Destroying this one", GetType().Name());
        GetEntity().Destroy();
    }

    bool IsInstance() const { return instance->Get() == this; }

private:
    static inline Engine::Global<Engine::Ref<T>> instance;
};

/// The same, made on a new entity when it is first asked for. That entity outlasts every change of scene.
template <class T> class VelmorSingleton : public UISingleton<T> {
public:
    static void Describe(Engine::TypeBuilder<VelmorSingleton>& type) { type.template Base<UISingleton<T>>(); }

    static Engine::Ref<T> Instance() {
        if (const Engine::Ref<T> found = UISingleton<T>::Instance()) return found;
        const std::string name = Engine::Text::Replace(Engine::TypeOf<T>().FullName(), "::", ".") + " (Singleton)";
        return Engine::Scenes::Persistent().CreateEntity(name).AddComponent<T>();
    }
};

}
