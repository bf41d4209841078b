#pragma once

#include "platform/IStoreReview.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// A card in the game's own art with five stars, which lets taps through and goes by itself. Each time it is shown is
/// noted in services/reviews.jsonl.
class LocalStoreReview final : public LocalService, public IStoreReview {
public:
    LocalStoreReview() : LocalService("review") {}

    Engine::Task<std::string> RequestReviewFlow() override;
    void LaunchReviewFlow(const std::string& reviewToken) override;
};

}
