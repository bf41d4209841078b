#pragma once

#include "engine/Content/Asset.h"
#include "framework/Core/Definitions/DefinitionRef.h"
#include "framework/Purchasing/IAPProduct.h"
#include "framework/Rewards/ARewardDefinition.h"
#include "game/Systems/AbilitiesSystem/API/AbilityCastData.h"

namespace Ostrand::Abilities {

/// What a refill gives: each reward, granted `amount`.
using RefillRewards = std::vector<Velmor::Core::DefinitionRef<Velmor::Rewards::ARewardDefinition>>;

/// Grants each reward `amount`, in order; one that is not there is logged and skipped.
void GrantRefill(const RefillRewards& rewards, int amount);
/// The claim of a refill: `amount` charges of each ability whose charges are among the rewards.
std::vector<AbilityRefillInfo> RefillClaim(const RefillRewards& rewards, int amount);

/// Charges that the store sells, with what else comes with them. The ability system grants a pack, whole, from the
/// store's receipt; the refill pop-up's store item only asks for it.
class AbilityStorePack final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<AbilityStorePack>& type);

    const Velmor::Purchasing::IAPProduct& Product() const { return *product; }
    int Amount() const { return amount; }
    const RefillRewards& RewardDefinitions() const { return rewardDefinitions; }

    /// Refuses a pack without its product or its rewards.
    void OnFieldsChanged() override;

private:
    Engine::Ref<Velmor::Purchasing::IAPProduct> product;
    int amount = 1;
    RefillRewards rewardDefinitions;
};

}
