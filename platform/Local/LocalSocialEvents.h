/*
 * Declares the events service, in which activating the app is an ordinary event and purchases have
 * a record of their own.
 */
#pragma once

#include "platform/ISocialEvents.h"
#include "platform/Local/LocalService.h"

namespace Platform {

/// Keeps what it is told in analytics.jsonl.
class LocalSocialEvents final : public LocalService, public ISocialEvents {
public:
    LocalSocialEvents() : LocalService("social") {}

    Engine::Task<> Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    void ActivateApp() override { LogEvent("activate_app", {}); }
    void LogEvent(std::string_view name, const Dimensions& parameters) override;
    void LogPurchase(float amount, std::string_view currency, const Dimensions& parameters) override;

private:
    // Only reported to callers: logging does not consult it.
    bool _isInitialized = false;
};

}
