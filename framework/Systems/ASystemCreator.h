#pragma once

#include "engine/Content/Asset.h"
#include "framework/Systems/SystemProvider.h"

/// Defines the usual creator, in its system's .cpp: `SYSTEM_CREATOR(NoAdsSystemCreator, NoAdsSystem, NoAdsConfig);`.
/// The system's constructor takes a reference to the config, or nothing if none is named.
#define SYSTEM_CREATOR(Creator, ...)                                                                                   \
    class Creator final : public ::Velmor::Systems::SystemCreatorOf<__VA_ARGS__> {};                                   \
    ENGINE_TYPE(Creator, ::Velmor::Systems::SystemCreatorOf<__VA_ARGS__>)

namespace Velmor::Systems {

/// The usual base of a system's tunables.
class ASystemConfig : public Engine::Asset, public ISystemConfig {};

/// Makes one system, as an entry of `SystemModule`. A system that others need early is bound by a module of its own
/// instead, which can declare its dependencies.
class ASystemCreator : public Engine::Asset {
public:
    /// Makes the system and binds it.
    void Activate();
    /// The system that this creator made last; empty before that, or when it is no `T`.
    template <class T> Engine::Ref<T> GetSystem() const { return _system.As<T>(); }

protected:
    virtual std::unique_ptr<ISystem> CreateSystem() = 0;

private:
    Engine::Ref<ISystem> _system;
};

/// A creator with a `config` field.
template <std::derived_from<ISystemConfig> Config> class ASystemCreatorOf : public ASystemCreator {
public:
    static void Describe(Engine::TypeBuilder<ASystemCreatorOf>& type) {
        type.template Base<ASystemCreator>().Field("config", &ASystemCreatorOf::config);
    }

protected:
    virtual std::unique_ptr<ISystem> CreateSystem(Config& cfg) = 0;

private:
    std::unique_ptr<ISystem> CreateSystem() final { return CreateSystem(*config); }

    Engine::Ref<Config> config;
};

/// What `SYSTEM_CREATOR` derives from.
template <class System, class Config = void> class SystemCreatorOf : public ASystemCreatorOf<Config> {
public:
    static void Describe(Engine::TypeBuilder<SystemCreatorOf>& type) { type.template Base<ASystemCreatorOf<Config>>(); }

private:
    std::unique_ptr<ISystem> CreateSystem(Config& cfg) final { return std::make_unique<System>(cfg); }
};

template <class System> class SystemCreatorOf<System, void> : public ASystemCreator {
public:
    static void Describe(Engine::TypeBuilder<SystemCreatorOf>& type) { type.template Base<ASystemCreator>(); }

private:
    std::unique_ptr<ISystem> CreateSystem() final { return std::make_unique<System>(); }
};

}
