#pragma once

#include "game/Core/Remote/AllTGsOf.h"
#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::Abilities {

struct AbilitiesConfigData {
    static void Describe(Engine::TypeBuilder<AbilitiesConfigData>& type);

    AbilitiesConfigData() = default;
    AbilitiesConfigData(bool isFeatureEnabled, int inGameAbilityPurchaseCoinPrice)
        : IsFeatureEnabled(isFeatureEnabled), InGameAbilityPurchaseCoinPrice(inGameAbilityPurchaseCoinPrice) {}

    /// Whether the group has abilities at all.
    bool IsFeatureEnabled = true;
    /// Coins for one charge, bought from an empty button.
    int InGameAbilityPurchaseCoinPrice = 100;
};

struct AllTGsAbilitiesConfigData : Core::AllTGsOf<AbilitiesConfigData> {};

/// Abilities on or off, and the coin price of a charge, for each test group.
class AbilitiesRemoteConfigParameter final
    : public Core::RemoteParameter<AbilitiesRemoteConfigParameter, AllTGsAbilitiesConfigData> {};

}
