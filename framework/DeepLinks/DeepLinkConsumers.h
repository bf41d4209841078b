/*
 * Declares the consumers that links are handed to, all behind one interface. A consumer's path and
 * action form the key by which the service finds it, and its Consume makes the event.
 */
#pragma once

#include "engine/Core/Types/TypeBuilder.h"
#include "framework/DeepLinks/DeepLinkEvents.h"

namespace Velmor::DeepLinks {

/// Turns the links of one path and action into events.
class IDeepLinkConsumer : public Engine::Object {
public:
    static void Describe(Engine::TypeBuilder<IDeepLinkConsumer>& type);

    // Has to be built just as DeepLink::PathAction is, or links no longer find their consumers.
    std::string PathAction() const { return path + "/" + action; }
    virtual bool IsValid() const;
    // Must not return null: the service reads the event of a consumer that it has looked up
    // without checking it first.
    virtual std::unique_ptr<DeepLinkEvent> Consume(EDeepLinkTrigger trigger, const DeepLink& deepLink) const = 0;

protected:
    explicit IDeepLinkConsumer(std::string defaultAction = {}) : action(std::move(defaultAction)) {}

private:
    // Compared exactly with DeepLink::Path, so it takes no leading slash, and a trailing one
    // counts.
    std::string path;
    std::string action;
};

class FTUEDeepLinkConsumer final : public IDeepLinkConsumer {
public:
    FTUEDeepLinkConsumer() : IDeepLinkConsumer("ftue") {}
    std::unique_ptr<DeepLinkEvent> Consume(EDeepLinkTrigger trigger, const DeepLink& deepLink) const override;
};

class FriendReferralDeepLinkConsumer final : public IDeepLinkConsumer {
public:
    FriendReferralDeepLinkConsumer() : IDeepLinkConsumer("friendreferral") {}
    std::unique_ptr<DeepLinkEvent> Consume(EDeepLinkTrigger trigger, const DeepLink& deepLink) const override;
};

/// For the links that no other claims.
class FallbackDeepLinkConsumer final : public IDeepLinkConsumer {
public:
    // The action is empty by default here, which the base test would refuse.
    bool IsValid() const override { return true; }
    std::unique_ptr<DeepLinkEvent> Consume(EDeepLinkTrigger trigger, const DeepLink& deepLink) const override;
};

}
