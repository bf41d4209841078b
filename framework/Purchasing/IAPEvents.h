#pragma once

#include "engine/Core/Objects/Event.h"

#include <string>

namespace Velmor::Purchasing {

/// A product as the store describes it.
struct StoreProduct {
    std::string id;
};

enum class EPurchaseFailure { Unknown, StoreUnavailable, ProductUnavailable, Cancelled };

/// How purchases are announced to the rest of the game.
struct IAPEvents {
    static inline Engine::GlobalEvent<const StoreProduct&> OnPurchaseComplete;
    static inline Engine::GlobalEvent<const StoreProduct&, EPurchaseFailure> OnPurchaseFailed;
    /// A subscription has removed the adverts.
    static inline Engine::GlobalEvent<> OnNoAdsChange;

    static void RaiseOnNoAdsChange() { OnNoAdsChange(); }
};

}
