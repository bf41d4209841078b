#pragma once

#include "framework/Rewards/RewardAmount.h"
#include "framework/Subscriptions/SubscriptionDefinition.h"
#include "game/Systems/CosmeticsSystem/CosmeticDefinition.h"
#include "game/Systems/FollowerSystem/FollowerDefinition.h"

namespace Ostrand::IAP {

/// No adverts at all while the subscription runs.
class NoAdsExtendedBenefitDefinition final : public Velmor::Subscriptions::ABenefitDefinition {
public:
    void ActivateBenefit() const override;
    void DeactivateBenefit() const override;
};

}

namespace Ostrand::Subscriptions {

/// Rewards given once per install, at the first start that finds the subscription running. That they were given is
/// kept in the save with what they pay.
class GameBenefitRewardAmount final : public Velmor::Subscriptions::ABenefitDefinition {
public:
    static constexpr std::string_view BenefitID = "initial_rewards";
    /// The stored setting that held that they were given before the save did; still read.
    static constexpr std::string_view BenefitGrantedKey = "initial_rewards_granted";

    static void Describe(Engine::TypeBuilder<GameBenefitRewardAmount>& type);

    void ActivateBenefit() const override;
    void DeactivateBenefit() const override {}

private:
    std::vector<Velmor::Rewards::RewardAmount> rewardAmounts;
};

}

namespace Ostrand::Followers {

/// The buddy walks behind the cat while the subscription runs.
class BuddyBenefit final : public Velmor::Subscriptions::ABenefitDefinition {
public:
    static void Describe(Engine::TypeBuilder<BuddyBenefit>& type);

    void ActivateBenefit() const override;
    void DeactivateBenefit() const override;

private:
    FollowerRef buddyFollower;
};

/// A skin that is the player's from the first day, and stays.
class SkinBenefit final : public Velmor::Subscriptions::ABenefitDefinition {
public:
    static void Describe(Engine::TypeBuilder<SkinBenefit>& type);

    void ActivateBenefit() const override;
    void DeactivateBenefit() const override {}

private:
    Velmor::Core::DefinitionRef<Core::CosmeticDefinition> skinDefinition;
};

}
