/*
 * Runs the sale's logic in the scene: it applies the remote window, passes buy clicks to the store
 * and decides when the pop-up may open. Clicks arrive as events, and completed purchases come back
 * through store callbacks and leave as events again. The offers belong to the sale's system, which
 * must be in the provider before this component is created, since OnCreate walks them.
 */
#include "game/Systems/BlackFridaySystem/BlackFridayController.h"

#include "engine/Core/Log.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Remote/RemoteConfigStatus.h"
#include "game/Systems/BlackFridaySystem/BlackFridayEvents.h"
#include "game/Systems/BlackFridaySystem/BlackFridaySystem.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"

namespace Ostrand::BlackFriday {

using namespace Engine;
using Velmor::Purchasing::IAPProduct;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(BlackFridayController, Component);

void BlackFridayController::Describe(TypeBuilder<BlackFridayController>& type) {
    type.Field("systemData", &BlackFridayController::systemData)
        .Field("_offerPopupAppearLevel", &BlackFridayController::_offerPopupAppearLevel)
        .Field("_shownInterstitialCountToAutoAppear", &BlackFridayController::_shownInterstitialCountToAutoAppear);
}

void BlackFridayController::OnCreate() {
    *instance = this;
    if (Core::RemoteConfigStatus::IsFetched()) OnFetchCompleted();
    BlackFridayEvents::OnPurchaseButtonClick.Subscribe(this, &BlackFridayController::Purchase);
    // The sale's system grants what a purchase gives, from the store's receipt; this tells the sale's button.
    for (const Ref<BlackFridayOfferItemData>& offer : GetOfferProducts())
        Store().RegisterPurchaseCallback(offer->IAPProduct(), this, [this](const Platform::StoreProduct& product) {
            BlackFridayEvents::RaiseOfferPurchaseComplete(product);
            // The grant has unlocked the offer's cosmetics by now, so the last purchase counts
            // itself. It therefore raises both events, the single offer's first.
            if (IsAllProductsUnlocked()) BlackFridayEvents::RaiseAllOffersPurchased();
        });
}

const std::vector<Ref<BlackFridayOfferItemData>>& BlackFridayController::GetOfferProducts() const {
    return SystemProvider::Get<BlackFridaySystem>()->Offers();
}

Velmor::Purchasing::IIAPSystem& BlackFridayController::Store() {
    // Looked up on first use and kept. It expects a store to exist; IsSystemActive does its own
    // lookup, because it must be able to answer without one.
    if (!_iapSystem) _iapSystem = SystemProvider::Get<Velmor::Purchasing::IIAPSystem>();
    return *_iapSystem;
}

void BlackFridayController::OnFetchCompleted() {
    const BlackFridayConfigData record = BlackFridayRemoteConfigParameter::Current();
    Log::Info("BlackFridayController: OnFetchCompleted: {}", ToJson(record));
    // Applied before the check below, which reads the window from systemData rather than from the
    // record.
    systemData->ApplyConfig(record);
    if (ShouldActivateSystem()) BlackFridayEvents::RaiseBlackFridayActivate();
}

bool BlackFridayController::ShouldActivateSystem() const {
    return systemData->IsFeatureEnabled() && systemData->IsTimeStarted();
}

bool BlackFridayController::IsSystemActive() const {
    const Ref<Velmor::Purchasing::IIAPSystem> store = SystemProvider::Get<Velmor::Purchasing::IIAPSystem>();
    return ShouldActivateSystem() && store && store->IsInitialized();
}

bool BlackFridayController::IsOfferPopupDue() {
    // These checks come before the remembered state, so a pop-up that has come due is still held
    // back once the sale ends or a cosmetic of an offer is owned.
    if (_isAutoPopupTriggeredInCurrentSession || !IsSystemActive() || IsAnyProductUnlocked()) return false;
    const int level = Core::ProgressProviderUtility::MainLevel();
    // With level 7 and count 2, level 7 is due at once and level 6 never. Level 9 is due if this
    // is asked while exactly 2 interstitials have been shown; asked first at 3, it is not. Once
    // set, the flag outlasts both conditions: due on level 7, it is still due on level 8 with none
    // shown.
    if (level == _offerPopupAppearLevel ||
        (level > _offerPopupAppearLevel &&
         Ads::AdsHelper::GetInterstitialsShownInCurrentSession() == _shownInterstitialCountToAutoAppear))
        _hasAutoPopupComeDue = true;
    return _hasAutoPopupComeDue;
}

bool BlackFridayController::ShouldShowOfferPopup() {
    if (!IsOfferPopupDue()) return false;
    // Taken up before the pop-up opens, so every later call in this session answers no.
    _isAutoPopupTriggeredInCurrentSession = true;
    return true;
}

bool BlackFridayController::IsAnyProductUnlocked() const {
    const Ref<Core::CosmeticsSystem> cosmetics = SystemProvider::Get<Core::CosmeticsSystem>();
    return std::ranges::any_of(GetOfferProducts(), [&](const Ref<BlackFridayOfferItemData>& offer) {
        return std::ranges::any_of(offer->CosmeticsToUnlock(), [&](const Core::CosmeticRef& cosmetic) {
            // Looks at ownership, not at purchases: a cosmetic unlocked in some other way counts
            // too. Empty references are passed over, so an offer without cosmetics never makes
            // this true.
            return cosmetic && cosmetics->IsUnlocked(cosmetic);
        });
    });
}

bool BlackFridayController::IsAllProductsUnlocked() const {
    const Ref<Core::CosmeticsSystem> cosmetics = SystemProvider::Get<Core::CosmeticsSystem>();
    return std::ranges::all_of(GetOfferProducts(), [&](const Ref<BlackFridayOfferItemData>& offer) {
        return std::ranges::all_of(offer->CosmeticsToUnlock(), [&](const Core::CosmeticRef& cosmetic) {
            // An empty reference counts as unlocked here, the reverse of IsAnyProductUnlocked, so
            // that it cannot keep the sale from being complete.
            return !cosmetic || cosmetics->IsUnlocked(cosmetic);
        });
    });
}

Ref<const BlackFridayOfferItemData>
BlackFridayController::GetOfferItemData(const Platform::StoreProduct& product) const {
    for (const Ref<BlackFridayOfferItemData>& offer : GetOfferProducts())
        if (offer->IAPProduct().ProductId() == product.id) return offer;
    Log::Error("OfferItem not found for product: {}", product.id);
    return nullptr;
}

void BlackFridayController::Purchase(const IAPProduct& product) {
    // Copied, so that the failure callback does not depend on the product still being there when
    // the store answers. Success is reported through the callback registered in OnCreate.
    const std::string id = product.ProductId();
    Store().Purchase(product, this, {}, [id](const std::string& reason) {
        Log::Warning("The sale's offer {} was not bought: {}", id, reason);
    });
}

}
