#pragma once

#include "game/Core/Remote/AllTGsOf.h"
#include "game/Core/Remote/RemoteParameter.h"

namespace Ostrand::Subscriptions {

struct SubscriptionConfigData {
    static void Describe(Engine::TypeBuilder<SubscriptionConfigData>& type);
    std::string OutOfRange() const;

    /// The level number, from 1, at which the club opens its adoption; -1 never.
    int UnlockLevel = 2;
};

struct AllTGsSubscriptionConfigData : Core::AllTGsOf<SubscriptionConfigData> {};

/// Where the club is first offered, by test group.
class SubscriptionRemoteConfigParameter final
    : public Core::RemoteParameter<SubscriptionRemoteConfigParameter, AllTGsSubscriptionConfigData> {
public:
    static constexpr int DefaultUnlockLevel = 2;
};

}
