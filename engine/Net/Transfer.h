#pragma once

#include "engine/Net/Curl.h"
#include "engine/Net/Web.h"

namespace Engine {

/// One request under way. It makes progress only when asked to, never waits, and is broken off by its destruction.
class Transfer {
public:
    /// Throws `std::runtime_error` for a request that cannot even be tried.
    explicit Transfer(const WebRequest& request);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    /// Sends and receives what it can. Answers with the response once that is whole, or has failed.
    std::optional<WebResponse> Advance();

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer);

    void Set(CURLoption option, auto value);
    void AddHeader(const std::string& name, const std::string& value);
    WebResponse Finish(CURLcode outcome);

    const Curl& _curl = Curl::Load();
    std::string _body;
    std::array<char, CURL_ERROR_SIZE> _error{};
    std::unique_ptr<curl_slist, decltype(Curl::listFree)> _headers{nullptr, _curl.listFree};
    std::unique_ptr<CURLM, decltype(Curl::multiCleanUp)> _multi{_curl.multiInit(), _curl.multiCleanUp};
    std::unique_ptr<CURL, decltype(Curl::easyCleanUp)> _easy{_curl.easyInit(), _curl.easyCleanUp};
};

}
