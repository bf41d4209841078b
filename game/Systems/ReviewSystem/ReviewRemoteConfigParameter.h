#pragma once

#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::Review {

/// The main levels, by number, at whose loading the player is asked for a review.
struct ReviewConfigData {
    static void Describe(Engine::TypeBuilder<ReviewConfigData>& type);

    std::vector<int> reviewLevels = {5};
};

struct AllTGsReviewConfigData : Core::AllTGsOf<ReviewConfigData> {};

class ReviewRemoteConfigParameter final
    : public Core::RemoteParameter<ReviewRemoteConfigParameter, AllTGsReviewConfigData> {};

}
