#pragma once

#include "engine/Scene/Scene.h"

namespace Ostrand::Core {

/// The base of a component `T` that is found in the open scenes, active or not, and remembered while it lives.
template <class T> class SceneLookupSingleton : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SceneLookupSingleton>& type) { type.template Base<Component>(); }

    static Engine::Ref<T> Instance() {
        if (!*instance) *instance = Engine::Scenes::Find<T>(Engine::EInclude::Inactive);
        return *instance;
    }

private:
    static inline Engine::Global<Engine::Ref<T>> instance;
};

}
