#pragma once

#include "framework/Purchasing/IAPProduct.h"
#include "framework/Systems/ASystemCreator.h"
#include "game/Ads/AdProviders.h"
#include "game/Core/Values/AnchoredObject.h"

namespace Ostrand::NoAds {

struct NoAdsConfig final : Velmor::Systems::ASystemConfig {
    static void Describe(Engine::TypeBuilder<NoAdsConfig>& type);

    /// Buying any of these removes adverts for good: the grant of each, by the one that sells it, holds the no-ads
    /// reward.
    std::vector<Engine::Ref<Velmor::Purchasing::IAPProduct>> noAdsProducts;
};

/// Whether the player is spared adverts: for good by a purchase or a reward, or for a while by a grant.
class NoAdsSystem final : public Engine::Object,
                          public Velmor::Systems::ISystem,
                          public Core::INoAdsProvider,
                          public Core::IAdBannerProvider {
public:
    /// Whenever the answer may have changed, and after a failed purchase, so that waiting views refresh.
    Engine::Event<> OnNoAdsChanged;

    explicit NoAdsSystem(const NoAdsConfig& config);

    bool IsNoAdsUnlocked() const override;
    bool IsSkippingRVs() const override { return IsNoAdsExtendedUnlocked().Value(); }
    /// Whether there is a grant.
    const Velmor::Core::IObservable<bool>& IsNoAdsExtendedUnlocked() const {
        return _isNoAdsExtendedUnlocked.ActiveValue();
    }
    bool IsNoAdsProduct(Engine::Ref<Velmor::Purchasing::IAPProduct> product) const;
    float GetBannerHeight(Engine::Ref<Engine::Canvas> canvas) const override;

    /// Removes adverts for good, and saves.
    void NoAdsPurchaseComplete();
    /// Removes adverts until the same anchor clears its grant.
    void ActivateNoAdsExtended(const Engine::Object& anchor);
    void ClearNoAdsExtended(const Engine::Object& anchor);
    /// Takes the banners away. What spares a subscriber the other adverts is the grant that comes with it.
    void OnSubscriptionPurchased();

    void HideBanners();
    void UnhideBannersIfPossible();

    void Dispose() override;

private:
    bool Sells(std::string_view storeProductId) const;
    void DisableAds();
    void RunOrQueue(std::function<void()> sdkCall);
    void RunQueued();

    Core::AnchoredBool _isNoAdsExtendedUnlocked{false};
    std::vector<Engine::Ref<Velmor::Purchasing::IAPProduct>> _noAdsProducts;
    std::vector<std::function<void()>> _postSDKInitializationQueue;
};

}
