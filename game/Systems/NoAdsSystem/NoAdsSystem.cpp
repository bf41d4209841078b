/*
 * Works out whether adverts are off, and keeps the SDK and the banner spaces in step. The answer
 * is the saved flag or a standing grant. `NoAdsPurchaseComplete` and the methods for grants raise
 * `OnNoAdsChanged` and then pass their SDK calls through `RunOrQueue`, which holds them back until
 * the SDK exists; `OnTestGroupFound` plays the held calls in order. The constructor registers the
 * system with the advert providers, and `Dispose` takes it out again.
 */
#include "game/Systems/NoAdsSystem/NoAdsSystem.h"

#include "framework/Core/Signals/Core/SignalBus.h"
#include "framework/Purchasing/IAPEvents.h"
#include "game/Core/Signals/ScreenSignals.h"
#include "game/Systems/SaveGameSystem/SaveGameSystem.h"
#include "sdk/UI/BannerWhiteSpaceHandler.h"
#include "sdk/VelmorSDK.h"

namespace Ostrand::NoAds {

using namespace Engine;
using namespace Velmor::Purchasing;
using Core::SaveGameSystem;
using Velmor::BannerWhiteSpaceHandler;
using Velmor::VelmorSDKBehaviour;
using Monetization = Velmor::VelmorSDK::Monetization;

ENGINE_TYPE(NoAdsConfig, Velmor::Systems::ASystemConfig);
SYSTEM_CREATOR(NoAdsSystemCreator, NoAdsSystem, NoAdsConfig);

namespace {

void SetEveryWhiteSpaceActive(bool isActive) {
    // Inactive handlers are included, or spaces once switched off would not be found to switch on
    // again.
    for (const Ref<BannerWhiteSpaceHandler>& handler : Scenes::FindAll<BannerWhiteSpaceHandler>(EInclude::Inactive))
        handler->GetEntity().SetActive(isActive);
}

}

void NoAdsConfig::Describe(TypeBuilder<NoAdsConfig>& type) {
    type.Field("noAdsProducts", &NoAdsConfig::noAdsProducts);
}

NoAdsSystem::NoAdsSystem(const NoAdsConfig& config) : _noAdsProducts(config.noAdsProducts) {
    // The answer includes a saved flag, so loading a save may change it.
    SaveGameSystem::OnLoaded.Subscribe(this, [this] { OnNoAdsChanged(); });
    // Each of these products is granted whole by the one that sells it, whose grant includes the no-ads reward.
    IAPEvents::OnPurchaseFailed.Subscribe(this, [this](const StoreProduct& product, auto /*reason*/) {
        if (Sells(product.id)) OnNoAdsChanged();
    });
    VelmorSDKBehaviour::OnTestGroupFound.Subscribe(this, &NoAdsSystem::RunQueued);

    Core::NoAdsProvider::Instance().RegisterProvider(this);
    Core::AdBannerProvider::Instance().RegisterProvider(this);
}

void NoAdsSystem::Dispose() {
    SaveGameSystem::OnLoaded.Unsubscribe(this);
    IAPEvents::OnPurchaseFailed.Unsubscribe(this);
    VelmorSDKBehaviour::OnTestGroupFound.Unsubscribe(this);

    Core::NoAdsProvider::Instance().DeregisterProvider(this);
    Core::AdBannerProvider::Instance().DeregisterProvider(this);
}

bool NoAdsSystem::IsNoAdsUnlocked() const {
    return SaveGameSystem::Data().NoAdsUnlocked || IsNoAdsExtendedUnlocked().Value();
}

bool NoAdsSystem::IsNoAdsProduct(Ref<IAPProduct> product) const {
    return std::ranges::count(_noAdsProducts, product) > 0;
}

float NoAdsSystem::GetBannerHeight(Ref<Canvas> canvas) const {
    return IsNoAdsUnlocked() ? 0 : BannerWhiteSpaceHandler::GetBannerHeightBasedOnDP(canvas);
}

void NoAdsSystem::NoAdsPurchaseComplete() {
    // Flag and save come before the event, so that listeners already read the new answer.
    SaveGameSystem::Data().NoAdsUnlocked = true;
    SaveGameSystem::Save();
    OnNoAdsChanged();
    DisableAds();
}

void NoAdsSystem::ActivateNoAdsExtended(const Object& anchor) {
    _isNoAdsExtendedUnlocked.Override(true, anchor);
    OnNoAdsChanged();
    DisableAds();
}

void NoAdsSystem::ClearNoAdsExtended(const Object& anchor) {
    _isNoAdsExtendedUnlocked.ClearOverride(anchor);
    OnNoAdsChanged();
    // The saved purchase or another standing grant still keeps adverts away, so the SDK and the
    // banners are left as they are.
    if (IsNoAdsUnlocked()) return;
    RunOrQueue([] { Monetization::SetNoAdsPurchased(false); });
    UnhideBannersIfPossible();
}

void NoAdsSystem::OnSubscriptionPurchased() {
    OnNoAdsChanged();
    IAPEvents::RaiseOnNoAdsChange();
    Monetization::SetNoAdsPurchased(true);
    Monetization::DisableBanners();
    Monetization::HideBanners();
    BannerWhiteSpaceHandler::SetWhiteSpaceActive(false);
    Velmor::Core::SignalBus<Core::DestroyWhiteBannerSignal>::Dispatch({});
}

void NoAdsSystem::HideBanners() {
    RunOrQueue(Monetization::HideBanners);
    SetEveryWhiteSpaceActive(false);
}

void NoAdsSystem::UnhideBannersIfPossible() {
    if (IsNoAdsUnlocked()) return;
    RunOrQueue(Monetization::ShowBanners);
    SetEveryWhiteSpaceActive(true);
}

// Compares store ids, since a failed purchase reports a store product and not the `IAPProduct`
// that `IsNoAdsProduct` looks for.
bool NoAdsSystem::Sells(std::string_view storeProductId) const {
    return std::ranges::any_of(_noAdsProducts,
                               [&](const Ref<IAPProduct>& product) { return product->ProductId() == storeProductId; });
}

void NoAdsSystem::DisableAds() {
    RunOrQueue([] { Monetization::SetNoAdsPurchased(true); });
    HideBanners();
}

// For a grant given and cleared before the SDK is there, the queue holds purchased true, hide,
// purchased false, show; run in this order, the last two win.
void NoAdsSystem::RunOrQueue(std::function<void()> sdkCall) {
    // Behind whatever still waits, or an older call would undo this one.
    if (VelmorSDKBehaviour::Instance() && _postSDKInitializationQueue.empty()) return sdkCall();
    _postSDKInitializationQueue.push_back(std::move(sdkCall));
}

void NoAdsSystem::RunQueued() {
    // The queue is emptied before the first call runs, so a call that comes back to `RunOrQueue`
    // cannot change the list being walked.
    for (const auto& sdkCall : std::exchange(_postSDKInitializationQueue, {})) sdkCall();
}

}
