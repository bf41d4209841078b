#pragma once

#include "engine/Core/Objects/Global.h"
#include "engine/Core/Objects/Ref.h"

namespace Velmor::Core {

/// The base of a plain class `T` whose first object can be reached from anywhere. Whoever makes that object owns it.
template <class T> class Singleton : public Engine::Object {
public:
    /// Empty while there is none.
    static Engine::Ref<T> Instance() { return static_cast<T*>(instance->Get()); }

protected:
    Singleton() {
        if (!*instance) *instance = this;
    }

private:
    static inline Engine::Global<Engine::Ref<Singleton>> instance;
};

}
