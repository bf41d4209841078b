/*
 * Sends level progress, advert impressions and purchases to the platform's social events service.
 * Registration starts the service, and each logging method then asks the service itself whether it
 * is ready, so no flag is kept here. What arrives too early is not queued for later.
 */
#include "sdk/Social/VelmorFacebookManager.h"

#include "platform/Services.h"
#include "sdk/Settings.h"

namespace Velmor {

using namespace Engine;
using namespace Platform;

namespace {

ISocialEvents& SocialService() {
    return Services::Get<ISocialEvents>();
}

}

ENGINE_TYPE(VelmorFacebookManager, SdkManager<VelmorFacebookManager>);

// `OnRegistered` starts this without waiting for it, so logging calls can arrive while the
// initialisation is still pending. A duplicate manager never registers and so never gets here.
Task<> VelmorFacebookManager::InitializeFacebookSDK() {
    const Settings& settings = Settings::Instance();
    if (settings.facebookAppID.empty() || settings.facebookClientToken.empty())
        co_return Logger.Warn("The service's settings are not valid: the app id or the client token is missing.");

    // A service that is already running skips the wait and is just activated. The state is asked
    // again afterwards because the wait itself gives no verdict here.
    if (!SocialService().IsInitialized()) co_await SocialService().Initialize();
    if (SocialService().IsInitialized())
        SocialService().ActivateApp();
    else
        Logger.Error("Initialising the service failed.");
}

void VelmorFacebookManager::LogLevelProgressionEvent(std::string_view progress, int level) {
    if (SocialService().IsInitialized()) SocialService().LogEvent(fmt::format("Level_{}_{}", level, progress), {});
}

void VelmorFacebookManager::LogAdImpressionEvent(const AdEventInfo& info) {
    if (SocialService().IsInitialized()) SocialService().LogEvent("ad_impression", CreateAdEventDimensions(info));
}

Dimensions VelmorFacebookManager::CreateAdEventDimensions(const AdEventInfo& info) {
    Dimensions dimensions{{"ad_type", EnumName(info.AdType)}};
    const AdImpression impression = info.MaxImpressionData.value_or(AdImpression());
    // A missing network name and an empty one both leave the key out, as does a revenue of zero or
    // less.
    if (!impression.network.value_or("").empty()) dimensions["ad_network"] = *impression.network;
    // Seventeen significant digits let a double be read back unchanged, and G drops trailing
    // zeros: 0.5 is sent as "0.5".
    if (impression.revenue > 0) dimensions["revenue"] = fmt::format("{:.17G}", impression.revenue);
    return dimensions;
}

void VelmorFacebookManager::LogInAppPurchase(float priceAmount, const Dimensions& additionalParameters) {
    if (!SocialService().IsInitialized())
        return Logger.Debug("A purchase was not logged: the service is not initialised.");
    // The fallback currency is passed beside the parameters and is not added to them.
    const std::string* currency = additionalParameters.Find("currency");
    SocialService().LogPurchase(priceAmount, currency && !currency->empty() ? *currency : "USD", additionalParameters);
}

}
