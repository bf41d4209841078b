#pragma once

#include <string>

namespace Velmor {

class ISessionIdProvider {
public:
    virtual ~ISessionIdProvider() = default;

    virtual const std::string& GetSessionId() const = 0;
};

/// Names a run by the region, the device and the moment it was made.
class LocalSessionIdProvider final : public ISessionIdProvider {
public:
    const std::string& GetSessionId() const override { return _sessionId; }

private:
    static std::string GenerateSessionId();

    std::string _sessionId = GenerateSessionId();
};

}
