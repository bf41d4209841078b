#pragma once

#include "engine/Core/Types/Reader.h"

namespace Platform {

/// What a service's task fails with, whether it met a fault or was cancelled.
struct ServiceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The outside services of this run, each behind its interface. They are installed before the first scene and last
/// until shutdown.
class Services {
public:
    /// The new service takes over from any earlier one with the same interface.
    template <std::derived_from<Engine::Object> Service> static Service& Install() {
        return static_cast<Service&>(Keep(std::make_unique<Service>()));
    }

    /// Throws when none is installed.
    template <class Interface> static Interface& Get() {
        return dynamic_cast<Interface&>(Require(Engine::Wanted::Of<Interface>()));
    }

    /// Empty when none is installed.
    template <class Interface> static Engine::Ref<Interface> Find() {
        return dynamic_cast<Interface*>(FirstOf(Engine::Wanted::Of<Interface>()));
    }

private:
    static Engine::Object* FirstOf(Engine::Wanted wanted);
    static Engine::Object& Keep(std::unique_ptr<Engine::Object> service);
    static Engine::Object& Require(Engine::Wanted wanted);
};

}
