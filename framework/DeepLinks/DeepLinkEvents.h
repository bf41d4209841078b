/*
 * Declares what consumers make of a link: a base event that keeps the link and its trigger, and
 * two derived ones that add the values read from it. Events are passed on as the base type, and
 * each reports itself through the virtual TrackEvent.
 */
#pragma once

#include "engine/Core/Objects/Event.h"
#include "framework/DeepLinks/DeepLink.h"

namespace Velmor::DeepLinks {

/// What came of a link.
struct DeepLinkEvent {
    DeepLinkEvent(DeepLink link, EDeepLinkTrigger trigger) : Link(std::move(link)), Trigger(trigger) {}
    virtual ~DeepLinkEvent() = default;

    static std::unique_ptr<DeepLinkEvent> Invalid(DeepLink link, EDeepLinkTrigger trigger);

    // The link's path serves as the name. The reference is good only while this event lives.
    const std::string& Name() const { return Link.Path(); }
    std::string Data() const { return Link.Data(); }
    std::string ToString() const;
    virtual void TrackEvent() const;

    DeepLink Link;
    EDeepLinkTrigger Trigger;
    // Invalid is what clears it.
    bool IsSuccessful = true;
};

/// A link that names a first-time experience.
struct FTUEEvent final : DeepLinkEvent {
    FTUEEvent(std::string experienceType, bool onlyNewUsers, DeepLink link, EDeepLinkTrigger trigger)
        : DeepLinkEvent(std::move(link), trigger), ExperienceType(std::move(experienceType)),
          OnlyNewUsers(onlyNewUsers) {}

    void TrackEvent() const override;

    std::string ExperienceType;
    bool OnlyNewUsers;
};

/// A friend's invitation.
struct FriendLinkEvent final : DeepLinkEvent {
    FriendLinkEvent(std::string token, DeepLink link, EDeepLinkTrigger trigger)
        : DeepLinkEvent(std::move(link), trigger), Token(std::move(token)) {}

    void TrackEvent() const override;

    std::string Token;
};

// One event object is shared by the whole program. Listeners get a reference to an event that the
// caller of the service goes on to own, so they must copy what they need later.
struct DeepLinkEvents {
    /// For every link that could be read, successful or not.
    static inline Engine::GlobalEvent<const DeepLinkEvent&> OnDeepLink;
};

}
