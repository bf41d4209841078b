#pragma once

#include "framework/Tracking/Track.h"

#include <memory>

namespace Velmor::Tracking {

class ITrackingSystem;
class TrackingConfig;

/// The start, loss or win of the level being played.
struct LevelProgression {
    EProgressionAction Action;
    int LevelId;
    std::string LevelName;
    std::optional<std::string> CurrentProgress;
    const CustomEventBuilder* Builder; ///< The event that caused it, if any; only for the length of the call.
};

/// A destination of tracked events. What one throws keeps the event from those after it, and reaches the caller.
class ITrackingAdapter {
public:
    virtual ~ITrackingAdapter() = default;

    virtual void PublishGameEvent(const CustomGameEvent& event, std::optional<double> duration) = 0;
    virtual void PublishLevelProgressionEvent(const LevelProgression& progression) = 0;
    /// All three texts are set.
    virtual void PublishCustomProgressionEvent(const CustomProgressionEvent& event, const ProgressionTexts& texts,
                                               std::optional<double> duration) = 0;
};

/// An entry of the tracking module's list: the settings of one adapter.
class ITrackingAdapterCreator {
public:
    virtual ~ITrackingAdapterCreator() = default;

    virtual std::string AdapterName() const = 0;
    /// False when its settings leave it out of this kind of build, which is no failure.
    virtual bool IsWanted() const { return true; }
    /// Null when it declines.
    virtual std::unique_ptr<ITrackingAdapter> TryCreateAdapter(ITrackingSystem& system,
                                                               const TrackingConfig& config) = 0;
};

}
