/*
 * Turns a link's parameters into an event. The two specific consumers each copy out the parameter
 * that they can't do without, and give a failed event rather than null when it is missing. The
 * path and action that select a consumer are described fields; Consume itself does not check them
 * again.
 */
#include "framework/DeepLinks/DeepLinkConsumers.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Text.h"

namespace Velmor::DeepLinks {

using namespace Engine;

ENGINE_TYPE(IDeepLinkConsumer, Object);
ENGINE_TYPE(FTUEDeepLinkConsumer, IDeepLinkConsumer);
ENGINE_TYPE(FriendReferralDeepLinkConsumer, IDeepLinkConsumer);
ENGINE_TYPE(FallbackDeepLinkConsumer, IDeepLinkConsumer);

namespace {

constexpr const char* FTUETypeKey = "ft";
constexpr const char* OnlyNewUsersKey = "nuo";
constexpr const char* TokenKey = "token";

bool ParseToggle(std::string_view value) {
    // The number counts only when ParseBool can't read the text; then 1 alone means true, and 2
    // does not.
    return Text::ParseBool(value).value_or(Text::ParseInt(value) == 1);
}

}

void IDeepLinkConsumer::Describe(TypeBuilder<IDeepLinkConsumer>& type) {
    type.Field("path", &IDeepLinkConsumer::path).Field("action", &IDeepLinkConsumer::action);
}

bool IDeepLinkConsumer::IsValid() const {
    // An empty path is allowed: the action "ftue" then gives the key "/ftue", which a link without
    // a path has too.
    return !Text::IsBlank(action);
}

std::unique_ptr<DeepLinkEvent> FTUEDeepLinkConsumer::Consume(EDeepLinkTrigger trigger, const DeepLink& deepLink) const {
    const std::optional<std::string> type = deepLink.TryGetParameter(FTUETypeKey);
    // Only a missing parameter fails; an empty one still makes an event, with an empty type.
    if (!type) {
        Log::Warning("Deep Link ftue found without '{}' (Ftue-Type) parameter! Uri: {}. Ignoring event.", FTUETypeKey,
                     deepLink.Uri());
        return DeepLinkEvent::Invalid(deepLink, trigger);
    }

    const std::optional<std::string> toggle = deepLink.TryGetParameter(OnlyNewUsersKey);
    if (!toggle)
        Log::Warning("FTUE Deep Link found without '{}' (new-users-only) parameter. Uri: {}. Using 'true' as default.",
                     OnlyNewUsersKey, deepLink.Uri());
    // A missing toggle means true, and the `||` then keeps the empty optional from being read.
    // "nuo=0" gives false.
    const bool onlyNewUsers = !toggle || ParseToggle(*toggle);

    Log::Info("FTUE Deep Link received. Type: '{}', Only New Users: {}", *type, onlyNewUsers ? "True" : "False");
    return std::make_unique<FTUEEvent>(*type, onlyNewUsers, deepLink, trigger);
}

std::unique_ptr<DeepLinkEvent> FriendReferralDeepLinkConsumer::Consume(EDeepLinkTrigger trigger,
                                                                       const DeepLink& deepLink) const {
    const std::optional<std::string> token = deepLink.TryGetParameter(TokenKey);
    if (!token) {
        Log::Warning("Deep Link friend referral found without '{}' parameter! Uri: {}", TokenKey, deepLink.Uri());
        return DeepLinkEvent::Invalid(deepLink, trigger);
    }
    Log::Info("Friend referral received. Token: {}", *token);
    return std::make_unique<FriendLinkEvent>(*token, deepLink, trigger);
}

std::unique_ptr<DeepLinkEvent> FallbackDeepLinkConsumer::Consume(EDeepLinkTrigger trigger,
                                                                 const DeepLink& deepLink) const {
    Log::Warning("Received Deep Link without valid consumer: {}", deepLink.ToString());
    // Failed but not null, so the service still broadcasts it.
    return DeepLinkEvent::Invalid(deepLink, trigger);
}

}
