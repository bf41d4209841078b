/*
 * Sends a feedback request to the configured host, or keeps its body on this machine when no host
 * is set. Both ways report failure in the response's error text.
 */
#include "platform/Local/LocalFeedbackService.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text/Uri.h"

namespace Platform {

using namespace Engine;

Task<WebResponse> LocalFeedbackService::Post(WebRequest request) {
    if (const std::string& host = LocalSettings::Current().feedbackHost; !host.empty()) {
        // The request carries the publisher's key, which must not cross the network in clear.
        if (const std::optional<Uri> uri = Uri::Parse(host); !uri || !uri->IsPrivateWeb()) {
            Log::Error("The feedback host {} is refused: only an HTTPS host is used.", host);
            co_return WebResponse{.error = "The feedback host is not an HTTPS one."};
        }
        request.url.insert(0, host);
        co_return co_await Web::Send(*this, std::move(request));
    }
    // Reached only without a host, so the configured answer does not affect real posts.
    if (!co_await RoundTrip()) co_return WebResponse{.error = "The feedback service was told to fail."};
    Record("feedback.jsonl", Json::Map({{"report", Json::TryParse(request.body.value_or("")).value_or(Json())}}));
    co_return WebResponse{.result = EWebResult::Success, .status = 200, .body = "{}"};
}

}
