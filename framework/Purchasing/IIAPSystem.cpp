/*
 * Ties the end of a subscription's paid period to one timer, built on `PaidUntil` alone.
 */
#include "framework/Purchasing/IIAPSystem.h"

namespace Velmor::Purchasing {

using namespace Engine;

Timers::TimerHandle IIAPSystem::WhenPaidPeriodEnds(const IAPProduct& product, const Object* owner,
                                                   std::function<void()> onEnd) const {
    const std::optional<DateTime> ends = PaidUntil(product);
    const Ref<Timers::TimerSystem> timers = Timers::TimerSystem::Instance();
    // An empty handle tells the caller that nothing was scheduled and `onEnd` will not come.
    if (!ends || !timers) return {};
    return timers->RegisterTimedCallback(owner, *ends, std::move(onEnd));
}

}
