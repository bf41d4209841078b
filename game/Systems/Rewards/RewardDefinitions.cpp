/*
 * Carries out what each kind of reward gives: coins go to the currency system, cosmetics to
 * CosmeticsSystem and no-ads to its own system. Whether a cosmetic or no-ads is owned is asked of
 * the game's systems at each call, so nothing here has to be updated after a grant. An amount
 * passed in matters only to coins.
 */
#include "game/Systems/Rewards/RewardDefinitions.h"

#include "engine/Ui/Text/Label.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrency.h"
#include "game/Systems/InGameCurrencySystem/InGameCurrencySystem.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"

namespace Ostrand::Core {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(AGameRewardDefinition, Velmor::Rewards::ARewardDefinition);
ENGINE_TYPE(CoinRewardDefinition, AGameRewardDefinition, Velmor::Rewards::IRewardIconProvider,
            Velmor::Rewards::IRewardTitleAssigner);
ENGINE_TYPE(ItemRewardDefinition, AGameRewardDefinition);
ENGINE_TYPE(ACosmeticRewardDefinition, AGameRewardDefinition);
ENGINE_TYPE(SkinRewardDefinition, ACosmeticRewardDefinition);
ENGINE_TYPE(TrailRewardDefinition, ACosmeticRewardDefinition);
ENGINE_TYPE(NoAdsRewardDefinition, AGameRewardDefinition);

void CoinRewardDefinition::Describe(TypeBuilder<CoinRewardDefinition>& type) {
    type.Field("amount", &CoinRewardDefinition::amount).Field("icon", &CoinRewardDefinition::icon);
}

void CoinRewardDefinition::AssignRewardTitle(int givenAmount, Label& text) const {
    // This is the same choice as in ProcessReward, and the two must stay alike so that the number
    // shown is the number paid. With an own amount of 50, a given 20 shows ×20, and a given 0 or
    // -1 shows ×50.
    text.SetText(fmt::format("×{}", givenAmount > 0 ? givenAmount : amount));
}

void CoinRewardDefinition::ProcessReward(int givenAmount) {
    SystemProvider::Get<Economy::InGameCurrencySystem>()->AddCurrency(Economy::Currencies::Coins,
                                                                      givenAmount > 0 ? givenAmount : amount);
}

void ItemRewardDefinition::Describe(TypeBuilder<ItemRewardDefinition>& type) {
    type.Field("amount", &ItemRewardDefinition::amount)
        .Field("item", &ItemRewardDefinition::item)
        .Field("rewardImage", &ItemRewardDefinition::rewardImage);
}

void ACosmeticRewardDefinition::Describe(TypeBuilder<ACosmeticRewardDefinition>& type) {
    type.Field("cosmetic", &ACosmeticRewardDefinition::cosmetic);
}

bool ACosmeticRewardDefinition::IsRewarded() const {
    // A cosmetic that was unlocked in some other way counts as rewarded too.
    return SystemProvider::Get<CosmeticsSystem>()->IsUnlocked(cosmetic.Resolve());
}

// The amount is ignored, since a cosmetic is either owned or not.
void ACosmeticRewardDefinition::ProcessReward(int) {
    SystemProvider::Get<CosmeticsSystem>()->UnlockCosmetic(cosmetic.Resolve(), true);
}

bool NoAdsRewardDefinition::IsRewarded() const {
    return NoAdsProvider::Instance().ProvidedValue()->IsNoAdsUnlocked();
}

void NoAdsRewardDefinition::ProcessReward(int) {
    // Runs the step that completes a purchase, so the reward needs no unlocking code of its own.
    SystemProvider::Get<NoAds::NoAdsSystem>()->NoAdsPurchaseComplete();
}

}
