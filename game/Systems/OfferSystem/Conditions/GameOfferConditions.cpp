/*
 * Tells offers whether their conditions hold, such as a level reached, an item still locked or an
 * ability unlocked. `Initialize` subscribes a condition to its source and also looks at the
 * present state, since the event may have come earlier; later events bring it up to date. Apart
 * from the level condition, which passes an index to `HandleLevelRequested`, each writes its
 * answer to `_isConditionMet`. Systems are looked up at each use and may be absent: the no-ads
 * condition then keeps its last answer, while those for items and abilities count as not met when
 * evaluated.
 */
#include "game/Systems/OfferSystem/Conditions/GameOfferConditions.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Core/Events/LevelEvents.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Signals/LevelSignals.h"
#include "game/Systems/AbilitiesSystem/API/AbilitySystem.h"
#include "game/Systems/CustomizationSystem/CustomizationSystem.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::Offers {

using namespace Engine;
using Velmor::Core::SignalBus;
using Velmor::Core::SignalReceiver;
using Velmor::DynamicOffers::IOfferCondition;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(LevelReachedCondition, IOfferCondition);
ENGINE_TYPE(NoAdsBoughtCondition, IOfferCondition);
ENGINE_TYPE(TimedEventOfferCondition, IOfferCondition);
ENGINE_TYPE(CustomizationItemNotBoughtCondition, IOfferCondition);
ENGINE_TYPE(AbilityUnlockedCondition, IOfferCondition);

void LevelReachedRemoteData::Describe(TypeBuilder<LevelReachedRemoteData>& type) {
    type.Field("minLevelIndex", &LevelReachedRemoteData::minLevelIndex);
}

void LevelReachedCondition::Describe(TypeBuilder<LevelReachedCondition>& type) {
    type.Field("levelReachedGoal", &LevelReachedCondition::levelReachedGoal);
}

void LevelReachedCondition::Initialize() {
    Core::LevelEvents::OnNormalLevelSceneLoadRequested.Subscribe(this, &LevelReachedCondition::HandleLevelRequested);
    // Set up once the store has answered, which may be long after the level was asked for: it starts from the main
    // level that stands now, or it would wait for the next.
    if (Core::ProgressProviderUtility::MainLevelsProgressProvider())
        HandleLevelRequested(Core::ProgressProviderUtility::MainLevelIndex());
}

// The event belongs to no single object and outlives the condition, so the subscription has to be
// taken back here.
void LevelReachedCondition::Dispose() {
    Core::LevelEvents::OnNormalLevelSceneLoadRequested.Unsubscribe(this);
}

void NoAdsBoughtCondition::Describe(TypeBuilder<NoAdsBoughtCondition>& type) {
    type.Field("_isRequiringNoAds", &NoAdsBoughtCondition::_isRequiringNoAds);
    // Names the method that the signal calls, which is why `Subscribe(this)` in `Initialize`
    // passes no handler.
    type.Attribute(SignalReceiver<Core::GameControllerInitializedSignal>(&NoAdsBoughtCondition::UpdateConditionMet));
}

void NoAdsBoughtCondition::Initialize() {
    SignalBus<Core::GameControllerInitializedSignal>::Subscribe(this);
    if (const Ref<NoAds::NoAdsSystem> noAds = SystemProvider::Get<NoAds::NoAdsSystem>()) {
        noAds->OnNoAdsChanged.Subscribe(this, &NoAdsBoughtCondition::UpdateConditionMet);
        UpdateConditionMet();
    }
}

void NoAdsBoughtCondition::Dispose() {
    if (const Ref<NoAds::NoAdsSystem> noAds = SystemProvider::Get<NoAds::NoAdsSystem>())
        noAds->OnNoAdsChanged.Unsubscribe(this);
}

// Waits for the save, because the answer of `IsNoAdsUnlocked` rests on it; the system raises
// `OnNoAdsChanged` on loading, which leads back here. With `_isRequiringNoAds` false, a player
// with adverts meets the condition (false == false), and a purchase ends that (true == false).
void NoAdsBoughtCondition::UpdateConditionMet() {
    const Ref<NoAds::NoAdsSystem> noAds = SystemProvider::Get<NoAds::NoAdsSystem>();
    if (noAds && Core::SaveGameSystem::IsLoaded()) _isConditionMet.Set(noAds->IsNoAdsUnlocked() == _isRequiringNoAds);
}

void TimedEventOfferCondition::Describe(TypeBuilder<TimedEventOfferCondition>& type) {
    type.Field("handler", &TimedEventOfferCondition::handler);
    type.Attribute(SignalReceiver<Core::GameControllerInitializedSignal>(&TimedEventOfferCondition::Evaluate));
}

void TimedEventOfferCondition::Initialize() {
    SignalBus<Core::GameControllerInitializedSignal>::Subscribe(this);
    Evaluate();
}

// A snapshot, taken at set-up and again when the game controller's signal arrives. Without a
// handler the condition is not met, and the null test must stay first, as the other two calls go
// through the handler.
void TimedEventOfferCondition::Evaluate() {
    _isConditionMet.Set(handler && handler->IsEventEnabled() && handler->IsEventTimeNow());
}

void CustomizationItemNotBoughtCondition::Describe(TypeBuilder<CustomizationItemNotBoughtCondition>& type) {
    type.Field("customizationItems", &CustomizationItemNotBoughtCondition::customizationItems);
    type.Attribute(SignalReceiver(&CustomizationItemNotBoughtCondition::HandleCustomizationPurchased));
}

void CustomizationItemNotBoughtCondition::Initialize() {
    SignalBus<Customization::CustomizationPurchasedSignal>::Subscribe(this);
    _isConditionMet.Set(IsAnyItemLocked());
}

void CustomizationItemNotBoughtCondition::Dispose() {
    SignalBus<Customization::CustomizationPurchasedSignal>::Unsubscribe(this);
}

// An empty list counts as all bought.
bool CustomizationItemNotBoughtCondition::IsAnyItemLocked() const {
    // One locked item is enough: with items 3 unlocked and 7 locked the answer is true, and it
    // turns false once 7 is bought. An id that the wardrobe does not know counts as not locked, so
    // it cannot keep an offer alive.
    const Ref<Customization::CustomizationSystem> wardrobe = SystemProvider::Get<Customization::CustomizationSystem>();
    if (!wardrobe) return false;
    return std::ranges::any_of(customizationItems, [&](const auto& reference) {
        const Ref<Customization::ACustomizationItemData> item = wardrobe->GetItemData(int(reference.Id()));
        return item && !item->IsUnlocked;
    });
}

void CustomizationItemNotBoughtCondition::HandleCustomizationPurchased(
    const Customization::CustomizationPurchasedSignal& signal) {
    // This handler only ever turns the condition off, so there is nothing to do once it is false.
    if (!signal.SelectedItem || !_isConditionMet.Value()) return;
    const bool isListed = std::ranges::any_of(
        customizationItems, [&](const auto& reference) { return int(reference.Id()) == signal.SelectedItem->GetId(); });
    // Looks at the whole list again, as other items may still be locked. This relies on the bought
    // item's `IsUnlocked` being set before the signal is sent.
    if (isListed && !IsAnyItemLocked()) _isConditionMet.Set(false);
}

void AbilityUnlockedCondition::Describe(TypeBuilder<AbilityUnlockedCondition>& type) {
    type.Field("abilityDefinitionID", &AbilityUnlockedCondition::abilityDefinitionID);
}

void AbilityUnlockedCondition::Initialize() {
    // The arguments are ignored: a change to whichever ability leads to a fresh look at the one
    // this condition names.
    if (const Ref<Abilities::AbilitySystem> abilities = Abilities::AbilitySystem::Find())
        abilities->OnUnlockChanged.Subscribe(this, [this](Abilities::AbilityRef, bool) { Update(); });
    Update();
}

void AbilityUnlockedCondition::Dispose() {
    if (const Ref<Abilities::AbilitySystem> abilities = Abilities::AbilitySystem::Find())
        abilities->OnUnlockChanged.Unsubscribe(this);
}

// Follows the ability both ways, so the condition ends again if the ability is locked once more.
void AbilityUnlockedCondition::Update() {
    const Ref<Abilities::AbilitySystem> abilities = Abilities::AbilitySystem::Find();
    _isConditionMet.Set(abilities && abilities->IsAbilityUnlocked(abilityDefinitionID));
}

}
