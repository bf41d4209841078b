#pragma once

#include "engine/Core/Async/Task.h"
#include "engine/Core/Types/OrderedMap.h"

#include <string>

namespace Engine {

struct WebRequest {
    std::string url;                 ///< "http" or "https"; any other scheme fails.
    std::optional<std::string> body; ///< With a body the request is a POST, without one a GET.
    OrderedMap<std::string, std::string> headers;
    float timeoutSeconds = 30; ///< For the whole exchange, by the system's clock.
};

enum class EWebResult {
    Success,
    ConnectionError, ///< No whole answer: a bad address, no route, a certificate that is not trusted, a time-out.
    ProtocolError,   ///< An answer with a status other than 2xx.
};

struct WebResponse {
    EWebResult result = EWebResult::ConnectionError;
    int status = 0;
    std::string body;
    std::string error; ///< Empty after a success.

    bool IsSuccess() const { return result == EWebResult::Success; }
};

/// HTTP, without blocking a frame. Certificates are checked against the system's authorities. Redirections are not
/// followed, since they would hand a request's headers to another host.
class Web {
public:
    /// Completes on the main thread in a later frame, with failures in the response rather than thrown. The exchange is
    /// broken off when `owner` is destroyed or the task is cancelled.
    static Task<WebResponse> Send(const Object& owner, WebRequest request);
};

}
