/*
 * Binds the club's unlock level to its remote field and checks its range.
 */
#include "game/Systems/Subscriptions/SubscriptionRemoteConfigParameter.h"

namespace Ostrand::Subscriptions {

using namespace Engine;

REMOTE_PARAMETER(SubscriptionRemoteConfigParameter);

void SubscriptionConfigData::Describe(TypeBuilder<SubscriptionConfigData>& type) {
    type.Field("UnlockLevel", &SubscriptionConfigData::UnlockLevel);
}

std::string SubscriptionConfigData::OutOfRange() const {
    // The range has to include -1, the value that keeps the adoption closed.
    return Core::RemoteUtility::Outside("UnlockLevel", UnlockLevel, -1, 100'000);
}

}
