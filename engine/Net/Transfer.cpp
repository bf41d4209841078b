/*
 * Runs one HTTP request on an easy handle inside a multi handle, so that it can proceed in steps.
 * The constructor sets the options and starts it; each `Advance` lets curl work, during which
 * `Receive` collects the body, and then asks whether the transfer is over. `Finish` turns the
 * outcome into a response and moves the body out.
 */
#include "engine/Net/Transfer.h"

#include "engine/Core/Math/Math.h"

namespace Engine {

namespace {

/// A response is held in memory, so a server must not be able to send without end.
constexpr size_t LongestResponse = 16 << 20;

}

void Transfer::Set(CURLoption option, auto value) {
    const CURLcode outcome = _curl.easySetOption(_easy.get(), option, value);
    if (outcome != CURLE_OK) throw std::runtime_error(_curl.easyErrorText(outcome));
}

Transfer::Transfer(const WebRequest& request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // Curl takes 0 as no limit at all, so the least is 1 ms: 0 seconds gives 1, and 1.5 seconds
    // give 1500.
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(Math::CeilToInt(request.timeoutSeconds * 1000), 1)));
    Set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up would wait for the look-up of the host's name.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_ERRORBUFFER, _error.data());
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Set(CURLOPT_WRITEDATA, this);

    if (request.body) {
        // The size must come first, because the next option copies that many bytes at once;
        // without it the body would end at its first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        Set(CURLOPT_COPYPOSTFIELDS, request.body->data());
    }
    for (const auto& [name, value] : request.headers) AddHeader(name, value);
    // Curl keeps this pointer and does not copy the list. `_easy` is declared after `_headers` and
    // so is destroyed before it.
    Set(CURLOPT_HTTPHEADER, _headers.get());

    if (_curl.multiAdd(_multi.get(), _easy.get()) != CURLM_OK) throw std::runtime_error("The request cannot start");
}

std::optional<WebResponse> Transfer::Advance() {
    int count = 0;
    if (_curl.multiPerform(_multi.get(), &count) != CURLM_OK) return Finish(CURLE_FAILED_INIT);
    const CURLMsg* message = _curl.multiReadInfo(_multi.get(), &count);
    return message ? std::optional(Finish(message->data.result)) : std::nullopt;
}

size_t Transfer::Receive(char* bytes, size_t, size_t count, void* transfer) {
    std::string& body = static_cast<Transfer*>(transfer)->_body;
    // Taking fewer bytes than were offered makes curl abort the transfer with a write error.
    if (body.size() + count > LongestResponse) return 0;
    body.append(bytes, count);
    return count;
}

void Transfer::AddHeader(const std::string& name, const std::string& value) {
    const std::string line = name + ": " + value;
    if (line.find_first_of("\r\n") != line.npos)
        throw std::runtime_error(fmt::format("The header {} has a line break", name));
    _headers.reset(_curl.listAppend(_headers.release(), line.c_str()));
}

WebResponse Transfer::Finish(CURLcode outcome) {
    if (outcome != CURLE_OK) return {.error = _error[0] ? _error.data() : _curl.easyErrorText(outcome)};

    long status = 0;
    _curl.easyGetInfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    // Whole division groups the codes: 204 gives 2, a success, while 404 gives 4, an error whose
    // body is still handed over.
    const bool isSuccess = status / 100 == 2;
    return {.result = isSuccess ? EWebResult::Success : EWebResult::ProtocolError,
            .status = static_cast<int>(status),
            .body = std::move(_body),
            .error = isSuccess ? "" : fmt::format("HTTP status {}", status)};
}

}
