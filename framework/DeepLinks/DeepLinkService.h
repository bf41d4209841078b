#pragma once

#include "engine/Content/Asset.h"
#include "framework/DeepLinks/DeepLinkConsumers.h"

#include <map>

namespace Velmor::DeepLinks {

struct DeepLinkServiceConfig final : Engine::Asset {
    static void Describe(Engine::TypeBuilder<DeepLinkServiceConfig>& type);

    std::string uriScheme = "mirrowenapp"; ///< The only one that a link may have once it is rewritten.
    std::string linkSourceText;            ///< The site's prefix, which is replaced anywhere in a link.
    std::string linkTargetText = "mirrowenapp://";
    std::unique_ptr<IDeepLinkConsumer> fallbackConsumer;
    std::vector<std::unique_ptr<IDeepLinkConsumer>> consumers;
};

/// Hands each link to the consumer of its path and action, and broadcasts what comes of it.
class DeepLinkService final : public Engine::Object {
public:
    /// Far longer than any link of the game's. A longer one is refused whole, so that it is neither logged nor tracked.
    static constexpr size_t MaxLinkLength = 2048;

    static bool IsTooLong(std::string_view link) { return link.size() > MaxLinkLength; }

    /// Hears the links that arrive from now on.
    explicit DeepLinkService(const DeepLinkServiceConfig& config);

    /// Takes over from an earlier consumer with the same key.
    void AddConsumer(const IDeepLinkConsumer& consumer);
    /// Null and no broadcast: with a warning, for a link that is no address or is too long; with error lines, for one
    /// that a consumer fails on; and quietly, for an empty one.
    std::unique_ptr<DeepLinkEvent> HandleDeepLink(std::string_view link, EDeepLinkTrigger trigger) const;

private:
    std::unique_ptr<DeepLinkEvent> Consume(const DeepLink& link, EDeepLinkTrigger trigger) const;

    Engine::Ref<const DeepLinkServiceConfig> _config;
    std::map<std::string, Engine::Ref<const IDeepLinkConsumer>> _consumers;
};

}
