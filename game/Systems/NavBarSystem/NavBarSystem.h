/*
 * Defines the nav bar's switch and where it is read from: `NavBarRemoteData` holds the remote
 * flag, a bus referenced by the config gives access to it, and `NavBarSystem` combines it with the
 * config's own switch on each call of `IsEnabled`.
 */
#pragma once

#include "game/Core/Config/FeatureConfig.h"
#include "game/Core/Remote/ARemoteConfigBus.h"
#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::NavBar {

struct NavBarRemoteData {
    static void Describe(Engine::TypeBuilder<NavBarRemoteData>& type);

    // True unless remote data says otherwise, which leaves the decision to the feature's config.
    bool IsFeatureEnabled = true;
};

struct AllTGsNavBarRemoteData : Core::AllTGsOf<NavBarRemoteData> {};

class NavBarRemoteConfig final : public Core::RemoteParameter<NavBarRemoteConfig, AllTGsNavBarRemoteData> {
    Core::RemoteRules Rules() const override { return {.logName = "", .storesOnlyRecords = true}; }
};

class NavBarRemoteConfigBus final : public Core::ARemoteConfigBusOf<NavBarRemoteConfig> {};

struct NavBarSystemConfig final : Core::FeatureConfig {
    static void Describe(Engine::TypeBuilder<NavBarSystemConfig>& type);

    // Must be set when the feature is enabled, since `IsEnabled` reads the remote flag through it.
    Engine::Ref<NavBarRemoteConfigBus> remoteConfigBus;
};

/// Whether there is a nav bar, for the screens that leave room for it.
class NavBarSystem final : public Engine::Object, public Velmor::Systems::ISystem {
public:
    explicit NavBarSystem(const NavBarSystemConfig& config) : _config(&config) {}

    bool IsEnabled() const;

private:
    Engine::Ref<const NavBarSystemConfig> _config;
};

}
