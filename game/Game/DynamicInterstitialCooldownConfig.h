#pragma once

#include "game/Core/Remote/AllTGsOf.h"
#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::Game {

/// The pacing from one level number on.
struct DynamicInterstitialInfo {
    static void Describe(Engine::TypeBuilder<DynamicInterstitialInfo>& type);

    /// The first level number, counted from 1, that it covers.
    int StartLevelNumber = 0;
    /// Seconds between interstitials; a negative value blocks them. One given without it blocks them.
    float Cooldown = -1;
    /// Whether an interstitial may follow a failed level.
    bool ActiveOnFail = true;
};

struct DynamicInterstitialInfoList {
    static void Describe(Engine::TypeBuilder<DynamicInterstitialInfoList>& type);

    /// By rising start level.
    std::vector<DynamicInterstitialInfo> CooldownInfos;

    /// The entry for a level number: the one whose range holds it, else the last. None without entries.
    const DynamicInterstitialInfo* Pick(int levelNumber) const;
};

struct AllTGsDynamicInterstitialData : Core::AllTGsOf<DynamicInterstitialInfoList> {};

/// How often interstitials may come between main levels, by level number, for each test group.
class DynamicInterstitialCooldownConfig final
    : public Core::RemoteParameter<DynamicInterstitialCooldownConfig, AllTGsDynamicInterstitialData> {
public:
    static constexpr float DefaultCooldown = 30;
    static constexpr int DefaultStartLevelNumber = 0;
    static constexpr bool DefaultActiveOnFail = true;

private:
    Core::RemoteRules Rules() const override;
    AllTGsDynamicInterstitialData Defaults() const override;
};

}
