/*
 * Connects each offer of the sale to what it gives. Setup registers one grant per offer with the
 * store, and the store calls it back when a purchase has to be honoured. This lives in a system
 * rather than in the controller, so granting does not depend on the sale's scene objects.
 */
#include "game/Systems/BlackFridaySystem/BlackFridaySystem.h"

#include "framework/Purchasing/IIAPSystem.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::BlackFriday {

using namespace Engine;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(BlackFridaySystemConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(BlackFridaySystemCreator, BlackFridaySystem, BlackFridaySystemConfig);

void BlackFridaySystemConfig::Describe(TypeBuilder<BlackFridaySystemConfig>& type) {
    type.Field("iapProducts", &BlackFridaySystemConfig::iapProducts);
}

void BlackFridaySystem::Setup() {
    SystemProvider::ForEach<Velmor::Purchasing::IIAPSystem>([this](Velmor::Purchasing::IIAPSystem& store) {
        // Each callback holds its own reference to its offer, since it runs long after the loop
        // variable is gone.
        for (const Ref<BlackFridayOfferItemData>& offer : Offers())
            store.RegisterGrant(offer->IAPProduct(), this,
                                [this, sold = Ref<const BlackFridayOfferItemData>(offer)] { Grant(*sold); });
    });
}

void BlackFridaySystem::Grant(const BlackFridayOfferItemData& offer) {
    const Ref<Core::CosmeticsSystem> cosmetics = SystemProvider::Get<Core::CosmeticsSystem>();
    for (const Core::CosmeticRef& cosmetic : offer.CosmeticsToUnlock()) cosmetics->UnlockCosmetic(cosmetic, false);
    // Two offers may both end the adverts. The second still unlocks its cosmetics, but the
    // adverts' purchase is not completed again.
    if (offer.IsNoAdsIncluded() && !Core::SaveGameSystem::Data().NoAdsUnlocked)
        SystemProvider::Get<NoAds::NoAdsSystem>()->NoAdsPurchaseComplete();
}

}
