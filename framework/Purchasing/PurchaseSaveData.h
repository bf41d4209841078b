#pragma once

#include "engine/Core/Types/OrderedMap.h"
#include "engine/Core/Types/Type.h"
#include "framework/Core/Providers/SaveGameProvider.h"

namespace Velmor::Purchasing {

/// What the save holds of store purchases: which were granted, so that none is granted twice. It is saved with the
/// grant itself, before the store hears that the purchase is acknowledged.
struct PurchaseSaveData : Core::ISaveData {
    static void Describe(Engine::TypeBuilder<PurchaseSaveData>& type);

    std::vector<std::string> grantedProducts; ///< Non-consumables, by store product id: they are granted once for good.
    std::vector<std::string> grantedReceipts; ///< Other purchases, until the store has acknowledged them.
    /// By store product id: when the last period of each subscription that the store said runs ends, in Unix seconds.
    Engine::OrderedMap<std::string, int64_t> subscriptionsPaidUntil;
};

}
