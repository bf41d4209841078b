/*
 * Puts all attributed receivers of an object on their buses together and records them, so that
 * Unsubscribe can take the same set off again. The record also makes a repeated Subscribe, or an
 * Unsubscribe of an unknown object, do nothing.
 */
#include "framework/Core/Signals/Core/SignalAttributeSubscriber.h"

#include "engine/Core/Types/Type.h"

namespace Velmor::Core {

using namespace Engine;

bool SignalAttributeSubscriber::Subscribe(Object& target) {
    // An object can die without an Unsubscribe; its leftover record is dropped on the next call.
    std::erase_if(_subscriptions, [](const Subscription& each) { return !each.target; });
    if (Find(target) != _subscriptions.end()) return false;

    std::vector receivers = target.GetType().Attributes<SignalReceiverAttribute>();
    if (receivers.empty()) return false;

    for (const SignalReceiverAttribute* receiver : receivers) receiver->subscribe(target);
    _subscriptions.push_back({target, std::move(receivers)});
    return true;
}

void SignalAttributeSubscriber::Unsubscribe(Object& target) {
    const auto subscription = Find(target);
    if (subscription == _subscriptions.end()) return;

    for (const SignalReceiverAttribute* receiver : subscription->receivers) receiver->unsubscribe(target);
    _subscriptions.erase(subscription);
}

auto SignalAttributeSubscriber::Find(Object& target) -> std::vector<Subscription>::iterator {
    return std::ranges::find(_subscriptions, Ref(target), &Subscription::target);
}

}
