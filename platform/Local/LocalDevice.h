#pragma once

#include "platform/IDevice.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// This computer, as a phone. An address is not opened, only logged, kept in opened.jsonl and shown in a sheet.
class LocalDevice final : public LocalService, public IDevice {
public:
    LocalDevice() : LocalService("device") {}

    std::string UniqueId() override { return InstallationId(); }
    std::string Region() const override;
    std::string Language() const override;
    std::string Model() const override;
    std::string OperatingSystem() const override;
    int VersionCode() const override;
    void OpenAddress(std::string_view url) override;
};

/// Reachable unless it is told to fail or stay silent.
class LocalNetwork final : public LocalService, public INetwork {
public:
    LocalNetwork() : LocalService("network") {}

    bool IsReachable() const override { return Answer() == EAnswer::Ok || Answer() == EAnswer::Slow; }
};

}
