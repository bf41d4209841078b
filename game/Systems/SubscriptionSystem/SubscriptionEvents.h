#pragma once

#include "engine/Core/Objects/Event.h"

namespace Ostrand::Subscription {

/// Between the store subscription's system and its views.
struct SubscriptionEvents {
    /// The shop's card asks for the subscription screen.
    static inline Engine::GlobalEvent<> OnOpenSubscriptionScreen;
    static inline Engine::GlobalEvent<> OnCloseSubscriptionScreen;
    /// A day's rewards wait to be claimed.
    static inline Engine::GlobalEvent<> OnDailyRewardsClaimable;
};

}
