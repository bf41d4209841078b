#pragma once

#include "engine/Core/Objects/Event.h"
#include "framework/Purchasing/IAPProduct.h"

namespace Ostrand::BlackFriday {

/// How the sale's controller, menu button, rows and pop-up talk to each other.
struct BlackFridayEvents {
    /// The remote window was applied and the sale runs.
    static inline Engine::GlobalEvent<> OnBlackFridayActivate;
    /// The menu button's countdown reached zero.
    static inline Engine::GlobalEvent<> OnTimerRunOut;
    static inline Engine::GlobalEvent<> OnMenuButtonClick;
    static inline Engine::GlobalEvent<> OnAutoPopUpTrigger;
    /// A row's buy button; the controller asks the store.
    static inline Engine::GlobalEvent<const Velmor::Purchasing::IAPProduct&> OnPurchaseButtonClick;
    /// After the offer's content was granted and saved.
    static inline Engine::GlobalEvent<const Platform::StoreProduct&> OnOfferPurchaseComplete;
    static inline Engine::GlobalEvent<> OnAllOffersPurchased;

    static void RaiseBlackFridayActivate() { OnBlackFridayActivate(); }
    static void RaiseTimerRunOut() { OnTimerRunOut(); }
    static void RaiseMenuButtonClicked() { OnMenuButtonClick(); }
    static void RaiseAutoPopUpTrigger() { OnAutoPopUpTrigger(); }
    static void RaisePurchaseButtonClick(const Velmor::Purchasing::IAPProduct& product) {
        OnPurchaseButtonClick(product);
    }
    static void RaiseOfferPurchaseComplete(const Platform::StoreProduct& product) { OnOfferPurchaseComplete(product); }
    static void RaiseAllOffersPurchased() { OnAllOffersPurchased(); }
};

}
