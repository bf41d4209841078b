#pragma once

#include "engine/Core/Async/Task.h"
#include "platform/IAttribution.h"

namespace Platform {

/// A social network's count of activations, events and purchases.
class ISocialEvents {
public:
    virtual ~ISocialEvents() = default;

    /// Ends whether or not it worked: ask `IsInitialized`.
    virtual Engine::Task<> Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    virtual void LogEvent(std::string_view name, const Dimensions& parameters) = 0;
    virtual void LogPurchase(float amount, std::string_view currency, const Dimensions& parameters) = 0;
};

}
