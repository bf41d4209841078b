#pragma once

#include "engine/Core/Objects/Event.h"
#include "platform/IStore.h"

namespace Velmor::Purchasing {

using Platform::EPurchaseFailure;
using Platform::StoreProduct;

/// How purchases are announced to the rest of the game. All but the last are the purchase service's to raise.
struct IAPEvents {
    static inline Engine::GlobalEvent<> OnServicesInitialized;
    static inline Engine::GlobalEvent<const std::vector<StoreProduct>&> OnProductsFetched;

    static inline Engine::GlobalEvent<const StoreProduct&> OnPurchaseRequested;
    /// With whether it was bought. Comes before the outcome's own events.
    static inline Engine::GlobalEvent<const StoreProduct&, bool> OnPurchaseRequestResolved;
    static inline Engine::GlobalEvent<const StoreProduct&> OnPurchaseComplete;
    static inline Engine::GlobalEvent<const StoreProduct&, EPurchaseFailure> OnPurchaseFailed;
    /// The same failure, described.
    static inline Engine::GlobalEvent<const StoreProduct&, const std::string&> OnPurchaseDetailedFailed;

    /// A subscription has removed the adverts.
    static inline Engine::GlobalEvent<> OnNoAdsChange;

    static void RaiseOnNoAdsChange() { OnNoAdsChange(); }
};

}
