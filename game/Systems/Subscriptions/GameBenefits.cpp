/*
 * Carries out what the club gives, along two separate paths. A granted purchase reaches
 * ApplyBenefit, which announces the benefit by signal and, in some overrides, hands out a gift. A
 * change in the club's state, or a game start with the club running, reaches FollowClub, which
 * only the no-ads benefit overrides. IsActive asks the club afresh, so it turns false on a lapse
 * while the gifts stay.
 */
#include "game/Systems/Subscriptions/GameBenefits.h"

#include "engine/Core/Storage/StoredSettings.h"
#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/Subscriptions/SubscriptionService.h"

namespace Ostrand::Subscriptions {

using namespace Engine;
using Velmor::Core::SignalBus;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(AGameBenefitDefinition, Velmor::Core::ADefinition);
ENGINE_TYPE(GameBenefitDailyRewards, AGameBenefitDefinition);
ENGINE_TYPE(GameBenefitFollowKitty, AGameBenefitDefinition);
ENGINE_TYPE(GameBenefitZuzSkin, AGameBenefitDefinition);
ENGINE_TYPE(GameBenefitInGameSkin, AGameBenefitDefinition);
ENGINE_TYPE(GameBenefitInGameTrail, AGameBenefitDefinition);
ENGINE_TYPE(GameBenefitNoAds, AGameBenefitDefinition);

namespace {

void Announce(std::string_view benefitId, bool isActive) {
    SignalBus<GameBenefitChangedSignal>::Dispatch({.BenefitId = std::string(benefitId), .IsActive = isActive});
}

// Unlocks first, then equips. A reference that resolves to nothing gives nothing, although the
// callers have announced the benefit by then.
void UnlockAndWear(const Velmor::Core::DefinitionRef<Core::CosmeticDefinition>& reference) {
    const Ref<Core::CosmeticDefinition> cosmetic = reference.Resolve();
    if (!cosmetic) return;
    Core::CosmeticsSystem& cosmetics = *SystemProvider::Get<Core::CosmeticsSystem>();
    cosmetics.UnlockCosmetic(cosmetic, true);
    cosmetics.EquipCosmetic(cosmetic);
}

}

void AGameBenefitDefinition::ApplyBenefit() const {
    Announce(BenefitID(), true);
}

void AGameBenefitDefinition::RemoveBenefit() const {
    Announce(BenefitID(), false);
}

bool AGameBenefitDefinition::IsClubSubscribed() {
    const Ref<SubscriptionService> club = SubscriptionService::Instance();
    return club && club->IsSubscribed();
}

void GameBenefitDailyRewards::Describe(TypeBuilder<GameBenefitDailyRewards>& type) {
    type.Field("DailyRewards", &GameBenefitDailyRewards::DailyRewards);
}

bool GameBenefitFollowKitty::IsActive() const {
    // Wish and club must both hold: with 1 stored and the club lapsed this is false, but the 1
    // stays, so the cat walks again once the club runs.
    return StoredSettings::GetInt(ToggledKey) == 1 && IsClubSubscribed();
}

void GameBenefitFollowKitty::ApplyBenefit() const {
    // The service applies every benefit on each granted purchase, so a new purchase overwrites an
    // earlier choice to switch the cat off.
    SetToggled(true);
    AGameBenefitDefinition::ApplyBenefit();
}

void GameBenefitFollowKitty::RemoveBenefit() const {
    SetToggled(false);
    AGameBenefitDefinition::RemoveBenefit();
}

void GameBenefitFollowKitty::SetToggled(bool toggled) const {
    StoredSettings::SetInt(ToggledKey, toggled ? 1 : 0);
    Announce(BenefitID(), toggled);
}

void GameBenefitZuzSkin::Describe(TypeBuilder<GameBenefitZuzSkin>& type) {
    type.Field("zuzSkinReward", &GameBenefitZuzSkin::zuzSkinReward);
}

void GameBenefitZuzSkin::ApplyBenefit() const {
    AGameBenefitDefinition::ApplyBenefit();
    if (const auto reward = zuzSkinReward.Resolve()) reward->ProcessReward(-1);
}

void GameBenefitInGameSkin::Describe(TypeBuilder<GameBenefitInGameSkin>& type) {
    type.Field("skin", &GameBenefitInGameSkin::skin);
}

void GameBenefitInGameSkin::ApplyBenefit() const {
    AGameBenefitDefinition::ApplyBenefit();
    UnlockAndWear(skin);
}

void GameBenefitInGameTrail::Describe(TypeBuilder<GameBenefitInGameTrail>& type) {
    type.Field("trail", &GameBenefitInGameTrail::trail);
}

void GameBenefitInGameTrail::ApplyBenefit() const {
    AGameBenefitDefinition::ApplyBenefit();
    UnlockAndWear(trail);
}

void GameBenefitNoAds::ApplyBenefit() const {
    AGameBenefitDefinition::ApplyBenefit();
    SystemProvider::Get<NoAds::NoAdsSystem>()->OnSubscriptionPurchased();
}

// On a purchase this runs before ApplyBenefit, because the service sets its state first. It also
// runs at game start while the club runs, which brings the unsaved state back after a restart.
void GameBenefitNoAds::FollowClub(bool isRunning) const {
    // Not kept in the save: the club's no-ads is its own, and ends with the last period that the store confirmed.
    NoAds::NoAdsSystem& noAds = *SystemProvider::Get<NoAds::NoAdsSystem>();
    if (isRunning)
        noAds.ActivateNoAdsExtended(*this);
    else
        noAds.ClearNoAdsExtended(*this);
}

}
