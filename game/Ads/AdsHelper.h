#pragma once

#include "engine/Core/Objects/Event.h"
#include "sdk/Monetization/AdEventInfo.h"

namespace Ostrand::Ads {

/// The game's only way to adverts. The game is silent while one plays, and no-ads is honoured here.
class AdsHelper {
public:
    using SuccessCallback = std::function<void()>;
    using FailureCallback = std::function<void(const Velmor::AdError&)>;

    // Reports go by these names, so their spelling stays.
    static constexpr const char* AdPlacement_Success = "Success";
    static constexpr const char* AdPlacement_Fail = "Fail";
    static constexpr const char* AdPlacement_SkinLimitedTimeOffer = "SkinLimitedTimeOffer";
    static constexpr const char* AdPlacement_ChallengeLevelSuccsess = "ChallengeLevelSuccsess";
    static constexpr const char* AdPlacement_ChallengeLevelFail = "ChallengeLevelFail";
    static constexpr const char* AdPlacement_ChallengeLevelRevive = "ChallengeLevelRevive";
    static constexpr const char* AdPlacement_ChallengeLevelStart = "ChallengeLevelStart";
    static constexpr const char* AdPlacement_PuzzleRewarded = "PuzzleRewarded";
    static constexpr const char* AdPlacement_HalloweenEarlyAccessUnlock = "HalloweenEarlyAccessUnlock";
    static constexpr const char* AdPlacement_HalloweenRewardClaim = "HalloweenRewardClaim";
    static constexpr const char* AdPlacement_HalloweenPumpkinOfferRv = "HalloweenPumpkinOffer";
    static constexpr const char* AdPlacement_DoublePumpkinRv = "DoublePumpkinRv";
    static constexpr const char* AdPlacement_ChristmasEarlyAccessUnlock = "ChristmasEarlyAccessUnlock";
    static constexpr const char* AdPlacement_ChristmasOrnamentBoosterRv = "ChristmasOrnamentBoosterRv";
    static constexpr const char* AdPlacement_FeedTheKittyFoodRv = "FeedTheKittyFoodRv";
    static constexpr const char* AdPlacement_FeedTheKittyNamingRv = "FeedTheKittyNamingRv";
    static constexpr const char* AdPlacement_AbilityRechargeRvInGame = "AbilityRechargeRvInGame";
    static constexpr const char* AdPlacement_AbilityRechargeRvRefillPanel = "AbilityRechargeRvRefillPanel";
    static constexpr const char* AdPlacement_ShopOferClaimRv = "ShopOferClaimRv";

    // Each with the advert's location. An interstitial that no-ads skips raises only the last.
    static inline Engine::GlobalEvent<const std::string&> OnAdStart;
    static inline Engine::GlobalEvent<const std::string&> OnAdStop;
    static inline Engine::GlobalEvent<const std::string&> OnAdSuccess;

    /// Once, when the game begins: from then on, banners that load are dropped while no-ads is owned.
    static void Init();

    // One of the callbacks is called, perhaps at once, unless `caller` is gone by then. Either may be empty.
    /// Any failure also sends `NoInternetPopupSignal`. While another advert is on screen, nothing is called.
    static void ShowRewardedVideo(const Engine::Object* caller, const std::string& locationName,
                                  SuccessCallback successCallback, FailureCallback failureCallback = {});
    /// With no-ads, succeeds without showing anything.
    static void ShowInterstitial(const Engine::Object* caller, const std::string& locationName,
                                 SuccessCallback successCallback, FailureCallback failureCallback = {},
                                 bool isLevelFailure = false);
    static int GetInterstitialsShownInCurrentSession() { return *interstitialsShownInCurrentSession; }

    static void HideBanners();
    /// Not while no-ads is owned.
    static void DisplayBanners();

private:
    static inline Engine::Global<int> interstitialsShownInCurrentSession;
};

}
