#pragma once

#include <string>
#include <string_view>

namespace Platform {

/// The phone itself.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual std::string UniqueId() = 0;
    /// Two letters, such as "DE".
    virtual std::string Region() const = 0;
    /// Its English name, or "Unknown".
    virtual std::string Language() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// Of the installed game. Throws `ServiceError` when it cannot be read.
    virtual int VersionCode() const = 0;
    /// Opens a page in the browser or the store.
    virtual void OpenAddress(std::string_view url) = 0;
};

class INetwork {
public:
    virtual ~INetwork() = default;

    /// By the device's own state; nothing is sent to find out.
    virtual bool IsReachable() const = 0;
};

}
