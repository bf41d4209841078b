/*
 * Declares a bidding partner and a revenue recorder that share nothing but their base class, to
 * which each gives its own service name.
 */
#pragma once

#include "platform/IMediation.h"
#include "platform/Local/LocalService.h"

namespace Platform {

class LocalBiddingPartner final : public LocalService, public IBiddingPartner {
public:
    LocalBiddingPartner() : LocalService("bidding") {}

    void Initialize(std::string_view appId) override { _appId = appId; }
    Engine::Task<std::string> RequestBid(std::string slot, int width, int height) override;

private:
    // Empty until `Initialize`, which has to come first for a bid to name the app.
    std::string _appId;
};

/// Keeps what it is told in revenue.jsonl.
class LocalRevenueBridge final : public LocalService, public IRevenueBridge {
public:
    LocalRevenueBridge() : LocalService("revenue") {}

    void Track(std::string_view attributionPlatform, std::string_view userId, const AdImpression& impression) override;
};

}
