#pragma once

#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::UI {

/// How a caught cat may be brought back at its checkpoint.
struct ReviveConfigData {
    static void Describe(Engine::TypeBuilder<ReviveConfigData>& type);
    std::string OutOfRange() const;

    ReviveConfigData() = default;
    ReviveConfigData(bool isCoinsEnabled, int cost)
        : isReviveWithCoinsButtonEnabled(isCoinsEnabled), reviveCoinCost(cost) {}

    bool isReviveWithCoinsButtonEnabled = false;
    int reviveCoinCost = 200;
};

struct LevelEndConfigData {
    static void Describe(Engine::TypeBuilder<LevelEndConfigData>& type);
    std::string OutOfRange() const { return ReviveConfigData.OutOfRange(); }

    LevelEndConfigData() = default;
    explicit LevelEndConfigData(UI::ReviveConfigData revive) : ReviveConfigData(revive) {}

    UI::ReviveConfigData ReviveConfigData;
};

struct AllTGsLevelEndConfigData : Core::AllTGsOf<LevelEndConfigData> {};

class LevelEndRemoteConfigParameter final
    : public Core::RemoteParameter<LevelEndRemoteConfigParameter, AllTGsLevelEndConfigData> {
public:
    /// The selected test group's; the defaults' when the fetched record has no entry for it.
    static UI::ReviveConfigData ReviveConfig() { return Selected().ReviveConfigData; }
};

}
