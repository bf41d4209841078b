#pragma once

#include "platform/ISocialEvents.h"
#include "sdk/Monetization/AdEventInfo.h"
#include "sdk/Singleton/SdkManager.h"
#include "sdk/VelmorLogger.h"

namespace Velmor {

/// The gateway to the social network's app events. Until that service is initialised, they are dropped.
class VelmorFacebookManager final : public SdkManager<VelmorFacebookManager> {
public:
    void LogLevelProgressionEvent(std::string_view progress, int level);
    void LogAdImpressionEvent(const AdEventInfo& info);
    /// In the currency of the parameter "currency", or else in dollars.
    void LogInAppPurchase(float priceAmount, const Platform::Dimensions& additionalParameters);

private:
    static constexpr VelmorLogger Logger{"VelmorFacebookManager"};

    static Platform::Dimensions CreateAdEventDimensions(const AdEventInfo& info);

    void OnRegistered() override { InitializeFacebookSDK(); }
    Engine::Task<> InitializeFacebookSDK();
};

}
