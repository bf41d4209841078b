/*
 * Makes up a bid text once a request has been awaited, and records a tracked impression with only
 * its unit and revenue beside the platform and user.
 */
#include "platform/Local/Adverts/LocalAdvertPartners.h"

namespace Platform {

using namespace Engine;

Task<std::string> LocalBiddingPartner::RequestBid(std::string slot, int width, int height) {
    co_await Request();
    // App id "demo", slot "top" and 320 by 50 give "demo/top/320x50".
    co_return fmt::format("{}/{}/{}x{}", _appId, slot, width, height);
}

void LocalRevenueBridge::Track(std::string_view attributionPlatform, std::string_view userId,
                               const AdImpression& impression) {
    Record("revenue.jsonl", Json::Map({{"platform", attributionPlatform},
                                       {"user", userId},
                                       {"unit", impression.unit},
                                       {"revenue", impression.revenue}}));
}

}
