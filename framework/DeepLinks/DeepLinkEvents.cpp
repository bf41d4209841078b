/*
 * Builds failed events and reports events to tracking. Every event sends the general report, and
 * the two derived kinds follow it with one of their own.
 */
#include "framework/DeepLinks/DeepLinkEvents.h"

#include "framework/Tracking/CoreVocabulary.h"
#include "framework/Tracking/Track.h"

namespace Velmor::DeepLinks {

using namespace Tracking;

namespace {

EventLocation TrackingName(EDeepLinkTrigger trigger) {
    // Every trigger but AppStart counts as runtime, so a newly added one would too.
    return trigger == EDeepLinkTrigger::AppStart ? CoreEventLocations::app_start : CoreEventLocations::runtime;
}

}

std::unique_ptr<DeepLinkEvent> DeepLinkEvent::Invalid(DeepLink link, EDeepLinkTrigger trigger) {
    // This is the base type, so a failed link sends the general report alone, whichever consumer
    // it was meant for.
    auto event = std::make_unique<DeepLinkEvent>(std::move(link), trigger);
    event->IsSuccessful = false;
    return event;
}

std::string DeepLinkEvent::ToString() const {
    return fmt::format("[{}] {} {}", IsSuccessful ? "Success" : "Fail", Name(), Data());
}

void DeepLinkEvent::TrackEvent() const {
    Track::DeepLinkReceivedEvent(CoreEventIds::CORE00001, Name(), TrackingName(Trigger));
}

void FTUEEvent::TrackEvent() const {
    DeepLinkEvent::TrackEvent();
    Track::DeepLinkReceivedEvent(CoreEventIds::CORE00003, CoreEventFeatures::friend_invite, TrackingName(Trigger),
                                 ExperienceType);
}

void FriendLinkEvent::TrackEvent() const {
    DeepLinkEvent::TrackEvent();
    Track::DeepLinkReceivedEvent(CoreEventIds::CORE00002, CoreEventFeatures::friend_invite, TrackingName(Trigger));
}

}
