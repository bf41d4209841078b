#pragma once

#include "engine/Core/Types/Reader.h"
#include "framework/Systems/API/ISystem.h"

namespace Velmor::Systems {

/// The registry of systems. It only grows, and everything in it goes by bind order.
class SystemProvider {
public:
    /// The first system that is a `T`, a class or an interface; else an error line and an empty reference.
    template <class T> static Engine::Ref<T> Get() { return dynamic_cast<T*>(Find(Engine::Wanted::Of<T>())); }

    template <class T> static void ForEach(std::invocable<T&> auto action) {
        for (const Engine::Ref<ISystem>& system : All())
            if (const Engine::Ref<T> match = system.As<T>()) action(*match);
    }

    /// Binds a system and keeps it until shutdown. A null one is refused with an error line that names `caller`.
    template <std::derived_from<ISystem> T>
    static Engine::Ref<T> Bind(std::unique_ptr<T> system, std::string_view caller = __builtin_FUNCTION()) {
        const Engine::Ref<T> bound = system.get();
        Bind(bound, caller);
        if (system) Keep(std::move(system));
        return bound;
    }

    /// Binds a system that has another owner, such as a component. One that is already bound is refused too.
    template <std::derived_from<ISystem> T>
    static void Bind(Engine::Ref<T> system, std::string_view caller = __builtin_FUNCTION()) {
        Add(system, typeid(T), caller);
    }

private:
    static Engine::Object* Find(Engine::Wanted wanted);
    static std::vector<Engine::Ref<ISystem>> All();
    static void Add(Engine::Ref<ISystem> system, const std::type_info& boundAs, std::string_view caller);
    static void Keep(std::unique_ptr<ISystem> system);
};

}
