/*
 * Decides when the Halloween outfit can be had and which store offer sells it. Availability
 * combines the base item's own rule with the event window, which is looked up through the
 * timed-event system at each call; ownership overrides both. The offer depends on whether the
 * player already has no-ads. CloneValues carries the alternative offer along, so that a copy sells
 * the same things.
 */
#include "game/Systems/HalloweenSystem/HalloweenOutfit.h"

#include "engine/Core/Log.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Ads/AdProviders.h"
#include "game/Systems/HalloweenSystem/HalloweenRemoteConfig.h"
#include "game/Systems/TimedEventSystem/TimedEventSystem.h"

#include <stdexcept>

namespace Ostrand::Halloween {

using namespace Engine;
using Velmor::DynamicOffers::IAPOfferDefinition;

ENGINE_TYPE(HalloweenOutfitParentCustomizationPremiumItemData, Customization::OutfitParentBundleItemData);

namespace {

bool IsHalloweenNow() {
    const Ref<Core::ITimedEventSystem> events = Velmor::Systems::SystemProvider::Get<Core::ITimedEventSystem>();
    // Without a timed-event system the window counts as closed.
    if (!events) return false;
    try {
        return events->GetEventHandler<HalloweenRemoteConfigHandler>().IsEventTimeNow();
    } catch (const std::logic_error& error) {
        // Without the event's handler there is no window, and nothing of it is sold.
        Log::Error("{}", error.what());
        return false;
    }
}

}

void HalloweenOutfitParentCustomizationPremiumItemData::Describe(
    TypeBuilder<HalloweenOutfitParentCustomizationPremiumItemData>& type) {
    type.Field("offerDefinitionWithoutNoAds",
               &HalloweenOutfitParentCustomizationPremiumItemData::offerDefinitionWithoutNoAds);
}

bool HalloweenOutfitParentCustomizationPremiumItemData::IsAvailable() const {
    // The window is looked up only if the base item is available. When either says no, ownership
    // alone decides, so an owned outfit stays available after the event.
    if (OutfitParentBundleItemData::IsAvailable() && IsHalloweenNow()) return true;
    return IsUnlocked;
}

void HalloweenOutfitParentCustomizationPremiumItemData::CloneValues(
    const Customization::ACustomizationItemData& source) {
    OutfitParentBundleItemData::CloneValues(source);
    // A source of another type yields a null pointer here; the base values are then copied and
    // this outfit's own offer stays as it was.
    if (const auto* outfit = dynamic_cast<const HalloweenOutfitParentCustomizationPremiumItemData*>(&source))
        offerDefinitionWithoutNoAds = outfit->offerDefinitionWithoutNoAds;
}

Ref<IAPOfferDefinition> HalloweenOutfitParentCustomizationPremiumItemData::GetIAPOfferDefinition() const {
    const Ref<Core::INoAdsProvider> noAds = Core::NoAdsProvider::Instance().ProvidedValue();
    // An absent provider is treated like a player without no-ads, who gets the base offer.
    if (!noAds || !noAds->IsNoAdsUnlocked()) return OutfitParentBundleItemData::GetIAPOfferDefinition();
    // Null when no alternative offer is set, so callers must be ready for no offer at all.
    return offerDefinitionWithoutNoAds.IsValid() ? offerDefinitionWithoutNoAds.Resolve() : nullptr;
}

}
