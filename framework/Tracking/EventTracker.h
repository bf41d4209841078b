/*
 * Holds the adapters and fans events out to them. Add has to come first, since an event is not
 * kept for adapters that are added after it.
 */
#pragma once

#include "framework/Tracking/Adapters/ITrackingAdapter.h"

#include <stdexcept>
#include <vector>

namespace Velmor::Tracking {

struct MissingEventTrackerException : std::logic_error {
    MissingEventTrackerException()
        : logic_error("EventTracker not present in Track. Please ensure you have a TrackingModule.") {}
};

/// Gives each event its context and hands it to every adapter, in the order they were added.
class EventTracker {
public:
    // Takes ownership. The adapter must not be null, as the tracking methods call through it
    // unchecked.
    void Add(std::unique_ptr<ITrackingAdapter> adapter) { _adapters.push_back(std::move(adapter)); }

    void TrackCustomEvent(const CustomEventBuilder& builder) const;
    void TrackLevelProgression(EProgressionAction action, const CustomEventBuilder* builder) const;
    void TrackCustomProgressionEvent(const CustomProgressionEvent& event, const ProgressionTexts& texts,
                                     std::optional<double> duration) const;

private:
    std::vector<std::unique_ptr<ITrackingAdapter>> _adapters;
};

}
