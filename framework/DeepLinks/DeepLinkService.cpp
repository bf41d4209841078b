/*
 * Takes a link from raw text to a broadcast event. HandleDeepLink refuses blank and overlong
 * texts, rewrites the site's prefix and parses the result; Consume then checks the scheme and
 * looks up the consumer by path and action. The start link and those that arrive later go the same
 * way and differ only in their trigger. A failed event is still broadcast, a null one is not.
 */
#include "framework/DeepLinks/DeepLinkService.h"

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::DeepLinks {

using namespace Engine;

ENGINE_TYPE(DeepLinkServiceConfig, Asset);

void DeepLinkServiceConfig::Describe(TypeBuilder<DeepLinkServiceConfig>& type) {
    type.Field("uriScheme", &DeepLinkServiceConfig::uriScheme)
        .Field("linkSourceText", &DeepLinkServiceConfig::linkSourceText)
        .Field("linkTargetText", &DeepLinkServiceConfig::linkTargetText)
        .Field("fallbackConsumer", &DeepLinkServiceConfig::fallbackConsumer)
        .Field("consumers", &DeepLinkServiceConfig::consumers);
}

// The config owns the listed consumers and this keeps only references, so the config has to
// outlive their use here.
DeepLinkService::DeepLinkService(const DeepLinkServiceConfig& config) : _config(&config) {
    for (const std::unique_ptr<IDeepLinkConsumer>& consumer : config.consumers) {
        if (!consumer) continue;
        Log::Info("Registering deep link consumer: {} for '{}'", consumer->GetType().Name(), consumer->PathAction());
        AddConsumer(*consumer);
    }
    // Subscribed last, when the table of consumers is full. The returned event is dropped, as
    // listeners have had it by then.
    Application::OnLink.Subscribe(this,
                                  [this](const std::string& link) { HandleDeepLink(link, EDeepLinkTrigger::Runtime); });
}

void DeepLinkService::AddConsumer(const IDeepLinkConsumer& consumer) {
    if (consumer.IsValid())
        _consumers[consumer.PathAction()] = &consumer;
    else
        Log::Warning("Consumer {} is not configured correctly and could not be added!", consumer.GetType().Name());
}

std::unique_ptr<DeepLinkEvent> DeepLinkService::HandleDeepLink(std::string_view link, EDeepLinkTrigger trigger) const {
    if (Text::IsBlank(link)) return nullptr;
    // Measures the incoming text, before any rewriting: 2048 characters pass, 2049 do not.
    if (IsTooLong(link)) {
        Log::Warning("A deep link of {} characters is refused: a link has at most {}.", link.size(), MaxLinkLength);
        return nullptr;
    }
    const std::string& site = _config->linkSourceText;
    // With the default target, what follows the replaced prefix is read as the host up to the next
    // slash, and lost. A remainder of "/invite" gives the path "invite", but "invite" gives an
    // empty one. The rewritten text need only last for this statement, as TryParse keeps a copy.
    const std::optional<DeepLink> parsed =
        DeepLink::TryParse(site.empty() ? link : Text::Replace(link, site, _config->linkTargetText));
    // Whatever opened the game sent it: it is no fault of the game's.
    if (!parsed) {
        Log::Warning("A deep link that is no absolute address is ignored: '{}'", link);
        return nullptr;
    }
    std::unique_ptr<DeepLinkEvent> event;
    try {
        event = Consume(*parsed, trigger);
    } catch (const std::exception& error) {
        Log::Error("Failed to consume deep link due to exception!");
        Log::Error("{}", error.what());
    }
    if (event) DeepLinkEvents::OnDeepLink.Notify(*event);
    return event;
}

std::unique_ptr<DeepLinkEvent> DeepLinkService::Consume(const DeepLink& link, EDeepLinkTrigger trigger) const {
    Log::Info("<DL> {}", link.ToString());
    // DeepLink lowers the scheme, so `uriScheme` has to be written in lower case to match.
    if (link.Scheme() != _config->uriScheme) {
        Log::Warning("Invalid scheme! Deep link is ignored.");
        return DeepLinkEvent::Invalid(link, trigger);
    }

    if (const auto found = _consumers.find(link.PathAction()); found != _consumers.end()) {
        std::unique_ptr<DeepLinkEvent> event = found->second->Consume(trigger, link);
        Log::Info("Deep link consumed with result: {}!", event->ToString());
        return event;
    }

    Log::Warning("No consumer found for Path/Action={}. Using fallback.", link.PathAction());
    // Taken straight from the config, without asking its IsValid. With none set, the link still
    // gives a failed event.
    const IDeepLinkConsumer* fallback = _config->fallbackConsumer.get();
    return fallback ? fallback->Consume(trigger, link) : DeepLinkEvent::Invalid(link, trigger);
}

}
