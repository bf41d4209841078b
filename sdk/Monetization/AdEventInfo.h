#pragma once

#include "platform/IMediation.h"

namespace Velmor {

/// The last three have no provider.
enum class AdType {
    None,
    Banner,
    MREC,
    Interstitial,
    RewardedVideo,
    AppOpen,
    RewardedInterstitial,
    Native,
    CollapsibleBanner
};
ENGINE_ENUM(AdType, None, Banner, MREC, Interstitial, RewardedVideo, AppOpen, RewardedInterstitial, Native,
            CollapsibleBanner);

/// `Finished` says that the app-open phase is over.
enum class AdEvent { Loaded, FailedToLoad, FailedToShow, Closed, Rewarded, Paid, Clicked, Finished, RequestedToShow };

/// Why an advert was not shown, or not to its end.
struct AdError {
    std::string ToString() const { return fmt::format("{}: {} {}", AdSource, ErrorMessage, ErrorCode); }

    std::string ErrorMessage;
    std::string AdSource; ///< The provider's name; empty when none was involved.
    std::string PlacementName;
    int ErrorCode = 0;
};

/// Something that happened to an advert.
struct AdEventInfo {
    Velmor::AdType AdType;
    Velmor::AdEvent AdEvent;
    std::string PlacementName;
    std::optional<Platform::AdImpression> MaxImpressionData;
    std::optional<Velmor::AdError> AdError;
    std::string ProviderName;
    bool IsFirstAdImpression = false;
};

/// How a request to show an advert ends. Either may be left out.
struct AdCallbacks {
    /// What a callback throws is logged, so that the advert's own bookkeeping goes on.
    void Succeed() const;
    void Fail(const AdError& error) const;

    std::function<void()> onSuccess;
    std::function<void(const AdError&)> onFailure;
};

}
