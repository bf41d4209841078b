/*
 * Subscribes to deep links on activation and sends a tracking event for each friend link, with the
 * link's data and whether it came at the app's start or later.
 */
#include "game/Core/Tracking/DeepLinkTrackingModule.h"

#include "framework/DeepLinks/DeepLinkEvents.h"
#include "framework/Tracking/Track.h"
#include "game/Generated/Tracking/EventIds.h"

namespace Ostrand::Core {

using namespace Engine;
using namespace Velmor::DeepLinks;

ENGINE_TYPE(DeepLinkTrackingModule, Velmor::Core::AModule);

Task<bool> DeepLinkTrackingModule::ActivateModule() {
    DeepLinkEvents::OnDeepLink.Subscribe(this, [](const DeepLinkEvent& event) {
        // The cast lets classes derived from FriendLinkEvent through as well.
        if (!dynamic_cast<const FriendLinkEvent*>(&event)) return;
        const char* location = event.Trigger == EDeepLinkTrigger::AppStart ? "appstart" : "runtime";
        Velmor::Tracking::Track::Automatic(Tracking::EventIds::QM00121,
                                           {.ActionDetail = event.Data(), .Location = location});
    });
    co_return true;
}

}
