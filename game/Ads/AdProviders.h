#pragma once

#include "engine/Ui/Canvas.h"
#include "framework/Core/Providers/BaseProvider.h"

namespace Ostrand::Core {

class INoAdsProvider {
public:
    virtual ~INoAdsProvider() = default;

    /// Whether the player is spared banners and interstitials, for good or for a while.
    virtual bool IsNoAdsUnlocked() const = 0;
    /// Whether that comes from a temporary grant, which also stands in for rewarded adverts.
    virtual bool IsSkippingRVs() const = 0;
};

class NoAdsProvider final : public Velmor::Core::BaseProvider<NoAdsProvider, INoAdsProvider> {};

class IAdBannerProvider {
public:
    virtual ~IAdBannerProvider() = default;

    /// The room that the bottom banner takes, in the canvas's units.
    virtual float GetBannerHeight(Engine::Ref<Engine::Canvas> canvas) const = 0;
};

class AdBannerProvider final : public Velmor::Core::BaseProvider<AdBannerProvider, IAdBannerProvider> {};

}
