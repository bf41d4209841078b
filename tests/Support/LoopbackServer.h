#pragma once

#include "tests/Support/ScopedVariable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A web server on this machine, on threads of its own, that answers every path alike and remembers what it was sent.
class LoopbackServer {
public:
    enum class EKind { Plain, SelfSigned };

    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    explicit LoopbackServer(EKind kind = EKind::Plain);
    ~LoopbackServer();

    /// Such as "http://127.0.0.1:40123".
    const std::string& Url() const { return _url; }
    /// The answer from now on; at first, 200 with no body.
    void Answer(int status, std::string body = {});
    /// From now on, takes requests and leaves them waiting until the next `Answer`.
    void StaySilent();
    std::vector<Request> Requests() const;

private:
    struct State;

    ScopedVariable _noProxy{"no_proxy", "127.0.0.1"};
    std::unique_ptr<State> _state;
    std::string _url;
};

}
