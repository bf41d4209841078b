/*
 * Ties deep links to the start of the modules. One module makes the service and passes it the link
 * that the game was started with; the other subscribes to the broadcast events and has them
 * tracked. The broadcast is all that connects the two.
 */
#include "framework/DeepLinks/DeepLinkModule.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"

namespace Velmor::DeepLinks {

using namespace Engine;

ENGINE_TYPE(DeepLinkModule, Core::AModule);
ENGINE_TYPE(DeepLinkTrackingModule, Core::AModule);

void DeepLinkModule::Describe(TypeBuilder<DeepLinkModule>& type) {
    type.Field("config", &DeepLinkModule::config);
}

Task<bool> DeepLinkModule::ActivateModule() {
    if (!config) {
        Log::Error("Deep Link Service config missing! Be sure to create it and reference on Deep Link Module!");
        co_return false;
    }

    const std::string& link = Application::Info().startLink;
    // The service refuses a link too long to read, in a line of its own.
    if (!DeepLinkService::IsTooLong(link)) Log::Info("Deep link module initializing ... Found URL: '{}'", link);
    // Made even without a start link, since its constructor also subscribes to the links that come
    // while the game runs.
    _deepLinkService = std::make_unique<DeepLinkService>(*config);
    if (link.empty()) co_return true;

    const std::unique_ptr<DeepLinkEvent> event = _deepLinkService->HandleDeepLink(link, EDeepLinkTrigger::AppStart);
    // A null or failed event only leaves out this line; the module still activates.
    if (event && event->IsSuccessful) Log::Info("DeepLink {} successfully activated on appstart", event->Name());
    co_return true;
}

Task<bool> DeepLinkTrackingModule::ActivateModule() {
    // The start link is broadcast while DeepLinkModule activates, so this has to be subscribed by
    // then to track it.
    DeepLinkEvents::OnDeepLink.Subscribe(this, [](const DeepLinkEvent& event) { event.TrackEvent(); });
    co_return true;
}

}
