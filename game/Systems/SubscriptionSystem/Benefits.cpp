/*
 * Carries out what a subscription gives: no adverts, one-time rewards, a follower and a skin.
 * SubscriptionSystem calls ActivateBenefit or DeactivateBenefit on each benefit when the
 * subscription's state is first known and when it changes. A running subscription therefore
 * activates its benefits again at a later start, and an activation has to bear being repeated. The
 * definitions hold only their configured data; what they change lives in the game's systems and
 * the save.
 */
#include "game/Systems/SubscriptionSystem/Benefits.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/FollowerSystem/FollowerSystem.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::IAP {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(NoAdsExtendedBenefitDefinition, Velmor::Subscriptions::ABenefitDefinition);

void NoAdsExtendedBenefitDefinition::ActivateBenefit() const {
    // Hands over this definition, as DeactivateBenefit does, so that both calls name the same
    // benefit.
    SystemProvider::Get<NoAds::NoAdsSystem>()->ActivateNoAdsExtended(*this);
}

void NoAdsExtendedBenefitDefinition::DeactivateBenefit() const {
    SystemProvider::Get<NoAds::NoAdsSystem>()->ClearNoAdsExtended(*this);
}

}

namespace Ostrand::Subscriptions {

using namespace Engine;

ENGINE_TYPE(GameBenefitRewardAmount, Velmor::Subscriptions::ABenefitDefinition);

void GameBenefitRewardAmount::Describe(TypeBuilder<GameBenefitRewardAmount>& type) {
    type.Field("rewardAmounts", &GameBenefitRewardAmount::rewardAmounts);
}

void GameBenefitRewardAmount::ActivateBenefit() const {
    // Either mark is enough to refuse: an install that has only the older stored setting gets
    // nothing more, even though its save flag is still false.
    if (Core::SaveGameSystem::Data().isSubscriptionWelcomeRewardGranted ||
        StoredSettings::GetInt(BenefitGrantedKey) == 1)
        return;
    // What the rewards pay and the mark that they were given reach the save together, so that they are given once.
    const Core::SaveGameSystem::OneSave oneSave;
    // An entry whose definition does not resolve is passed over, and the others are still paid.
    for (const Velmor::Rewards::RewardAmount& reward : rewardAmounts)
        if (const auto definition = reward.definition.Resolve()) definition->ProcessReward(reward.amount);
    Core::SaveGameSystem::Data().isSubscriptionWelcomeRewardGranted = true;
    Core::SaveGameSystem::Save();
}

}

namespace Ostrand::Followers {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(BuddyBenefit, Velmor::Subscriptions::ABenefitDefinition);
ENGINE_TYPE(SkinBenefit, Velmor::Subscriptions::ABenefitDefinition);

void BuddyBenefit::Describe(TypeBuilder<BuddyBenefit>& type) {
    type.Field("buddyFollower", &BuddyBenefit::buddyFollower);
}

void BuddyBenefit::ActivateBenefit() const {
    // Undone by DeactivateBenefit with the same reference, so the follower lasts as long as the
    // subscription does.
    SystemProvider::Get<FollowerSystem>()->UnlockFollower(buddyFollower);
}

void BuddyBenefit::DeactivateBenefit() const {
    SystemProvider::Get<FollowerSystem>()->LockFollower(buddyFollower);
}

void SkinBenefit::Describe(TypeBuilder<SkinBenefit>& type) {
    type.Field("skinDefinition", &SkinBenefit::skinDefinition);
}

void SkinBenefit::ActivateBenefit() const {
    const Ref<Core::CosmeticDefinition> skin = skinDefinition.Resolve();
    // A reference that resolves to nothing leaves the player's cosmetics untouched.
    if (!skin) return;
    Core::CosmeticsSystem& cosmetics = *SystemProvider::Get<Core::CosmeticsSystem>();
    // Unlocked before it is equipped, so that the skin put on is one the player already has.
    cosmetics.UnlockCosmetic(skin, true);
    cosmetics.EquipCosmetic(skin);
}

}
