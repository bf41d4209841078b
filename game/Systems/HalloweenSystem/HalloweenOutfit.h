#pragma once

#include "game/Systems/CustomizationSystem/CustomizationItems.h"

namespace Ostrand::Halloween {

/// The kitten's Halloween outfit: sold through its store offer only while the event runs, and kept for good once
/// bought. A player who owns no-ads is sold the offer without it.
class HalloweenOutfitParentCustomizationPremiumItemData final : public Customization::OutfitParentBundleItemData {
public:
    static void Describe(Engine::TypeBuilder<HalloweenOutfitParentCustomizationPremiumItemData>& type);

    /// On sale inside the window; outside it, only once owned.
    bool IsAvailable() const override;
    bool IsLimitedTime() const override { return !IsUnlocked; }
    void CloneValues(const Customization::ACustomizationItemData& source) override;
    Engine::Ref<Velmor::DynamicOffers::IAPOfferDefinition> GetIAPOfferDefinition() const override;

private:
    Velmor::Core::DefinitionRef<Velmor::DynamicOffers::IAPOfferDefinition> offerDefinitionWithoutNoAds;
};

}
