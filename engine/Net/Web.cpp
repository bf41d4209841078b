/*
 * Advances a transfer once a frame until it yields a response, and turns a `std::runtime_error`
 * thrown on the way into a response with that error.
 */
#include "engine/Net/Web.h"

#include "engine/Core/Async/Wait.h"
#include "engine/Net/Transfer.h"

namespace Engine {

Task<WebResponse> Web::Send(const Object& /*owner*/, WebRequest request) {
    co_await NextFrame();
    try {
        Transfer transfer(request);
        std::optional<WebResponse> response;
        while (!(response = transfer.Advance())) co_await NextFrame();
        co_return *response;
    } catch (const std::runtime_error& error) {
        co_return WebResponse{.error = error.what()};
    }
}

}
