#include "game/Systems/BlackFridaySystem/BlackFridayController.h"

#include "engine/Core/Log.h"
#include "framework/Systems/SystemProvider.h"
#include "game/Ads/AdsHelper.h"
#include "game/Core/Progress/ProgressProviderUtility.h"
#include "game/Core/Remote/RemoteConfigStatus.h"
#include "game/Systems/BlackFridaySystem/BlackFridayEvents.h"
#include "game/Systems/CosmeticsSystem/CosmeticsSystem.h"
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"

namespace Ostrand::BlackFriday {

using namespace Engine;
using Velmor::Purchasing::IAPProduct;
using Velmor::Systems::SystemProvider;

ENGINE_TYPE(BlackFridayController, Component);

void BlackFridayController::Describe(TypeBuilder<BlackFridayController>& type) {
    type.Field("systemData", &BlackFridayController::systemData)
        .Field("iapProducts", &BlackFridayController::iapProducts)
        .Field("_offerPopupAppearLevel", &BlackFridayController::_offerPopupAppearLevel)
        .Field("_shownInterstitialCountToAutoAppear", &BlackFridayController::_shownInterstitialCountToAutoAppear);
}

void BlackFridayController::OnCreate() {
    *instance = this;
    if (Core::RemoteConfigStatus::IsFetched()) OnFetchCompleted();
    BlackFridayEvents::OnPurchaseButtonClick.Subscribe(this, &BlackFridayController::Purchase);
    // A purchase is granted from the store's receipt, also one that an earlier run did not see through.
    for (const Ref<BlackFridayOfferItemData>& offer : iapProducts) {
        const Ref<const BlackFridayOfferItemData> sold = offer;
        Store().RegisterGrant(offer->IAPProduct(), this, [this, sold] { Grant(*sold); });
        Store().RegisterPurchaseCallback(offer->IAPProduct(), this, [this](const Platform::StoreProduct& product) {
            BlackFridayEvents::RaiseOfferPurchaseComplete(product);
            if (IsAllProductsUnlocked()) BlackFridayEvents::RaiseAllOffersPurchased();
        });
    }
}

Velmor::Purchasing::IIAPSystem& BlackFridayController::Store() {
    if (!_iapSystem) _iapSystem = SystemProvider::Get<Velmor::Purchasing::IIAPSystem>();
    return *_iapSystem;
}

void BlackFridayController::OnFetchCompleted() {
    const BlackFridayConfigData record = BlackFridayRemoteConfigParameter::Current();
    Log::Info("BlackFridayController: OnFetchCompleted: {}", ToJson(record));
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

bool BlackFridayController::ShouldShowOfferPopup() {
    if (_isAutoPopupTriggeredInCurrentSession || !IsSystemActive() || IsAnyProductUnlocked()) return false;
    const int level = Core::ProgressProviderUtility::MainLevel();
    const bool isDue = level == _offerPopupAppearLevel ||
                       (level > _offerPopupAppearLevel &&
                        Ads::AdsHelper::GetInterstitialsShownInCurrentSession() == _shownInterstitialCountToAutoAppear);
    if (isDue) _isAutoPopupTriggeredInCurrentSession = true;
    return isDue;
}

bool BlackFridayController::IsAnyProductUnlocked() const {
    const Ref<Core::CosmeticsSystem> cosmetics = SystemProvider::Get<Core::CosmeticsSystem>();
    return std::ranges::any_of(iapProducts, [&](const Ref<BlackFridayOfferItemData>& offer) {
        return std::ranges::any_of(offer->CosmeticsToUnlock(), [&](const Core::CosmeticRef& cosmetic) {
            return cosmetic && cosmetics->IsUnlocked(cosmetic);
        });
    });
}

bool BlackFridayController::IsAllProductsUnlocked() const {
    const Ref<Core::CosmeticsSystem> cosmetics = SystemProvider::Get<Core::CosmeticsSystem>();
    return std::ranges::all_of(iapProducts, [&](const Ref<BlackFridayOfferItemData>& offer) {
        return std::ranges::all_of(offer->CosmeticsToUnlock(), [&](const Core::CosmeticRef& cosmetic) {
            return !cosmetic || cosmetics->IsUnlocked(cosmetic);
        });
    });
}

Ref<const BlackFridayOfferItemData>
BlackFridayController::GetOfferItemData(const Platform::StoreProduct& product) const {
    for (const Ref<BlackFridayOfferItemData>& offer : iapProducts)
        if (offer->IAPProduct().ProductId() == product.id) return offer;
    Log::Error("OfferItem not found for product: {}", product.id);
    return nullptr;
}

void BlackFridayController::Purchase(const IAPProduct& product) {
    const std::string id = product.ProductId();
    Store().Purchase(product, this, {}, [id](const std::string& reason) {
        Log::Warning("The sale's offer {} was not bought: {}", id, reason);
    });
}

void BlackFridayController::Grant(const BlackFridayOfferItemData& offer) {
    const Ref<Core::CosmeticsSystem> cosmetics = SystemProvider::Get<Core::CosmeticsSystem>();
    for (const Core::CosmeticRef& cosmetic : offer.CosmeticsToUnlock()) cosmetics->UnlockCosmetic(cosmetic, false);
    if (offer.IsNoAdsIncluded() && !Core::SaveGameSystem::Data().NoAdsUnlocked)
        SystemProvider::Get<NoAds::NoAdsSystem>()->NoAdsPurchaseComplete();
}

}
