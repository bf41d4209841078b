#pragma once

#include "engine/Core/Async/Task.h"

#include <string>

namespace Platform {

/// The store's own sheet on which a player rates the game without leaving it.
class IStoreReview {
public:
    virtual ~IStoreReview() = default;

    /// Asks whether the store will show the sheet now. The answer is what it is shown with; a refusal fails with a
    /// `ServiceError`.
    virtual Engine::Task<std::string> RequestReviewFlow() = 0;
    /// Shows the sheet. The store does not say what the player did, or whether it showed it at all.
    virtual void LaunchReviewFlow(const std::string& reviewToken) = 0;
};

}
