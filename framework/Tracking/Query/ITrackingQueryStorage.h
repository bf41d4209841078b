#pragma once

#include "framework/Tracking/Config/TrackingConfig.h"

#include <span>

namespace Velmor::Tracking {

/// The events recorded for testers, and the table that they are graded against.
class ITrackingQueryStorage {
public:
    virtual ~ITrackingQueryStorage() = default;

    /// Oldest first.
    virtual std::vector<CustomGameEvent> Events() const = 0;
    virtual int EventCount() const = 0;
    virtual std::span<const TrackingConfigData> ConfiguredEvents() const = 0;
    int ConfiguredEventCount() const { return static_cast<int>(ConfiguredEvents().size()); }
    /// The row with that full id, or null.
    virtual const TrackingConfigData* TryGetEventData(std::string_view eventId) const = 0;
};

/// Stands in while there is no recorder.
class StubQueryDataStorage final : public Engine::Object, public ITrackingQueryStorage {
public:
    std::vector<CustomGameEvent> Events() const override { return {}; }
    int EventCount() const override { return 0; }
    std::span<const TrackingConfigData> ConfiguredEvents() const override { return {}; }
    const TrackingConfigData* TryGetEventData(std::string_view) const override { return nullptr; }
};

}
