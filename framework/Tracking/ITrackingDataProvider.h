#pragma once

#include "engine/Core/Objects/Object.h"
#include "framework/Tracking/Events/EventLevelInfo.h"

#include <functional>

namespace Velmor::Tracking {

/// Where the context of every event comes from.
class ITrackingDataProvider {
public:
    virtual ~ITrackingDataProvider() = default;

    /// How far the player is in the main levels.
    virtual int MainProgression() const = 0;
    /// The number of the level being played.
    virtual int CurrentProgression() const = 0;
    virtual std::string LevelName() const = 0;
    /// "main" when the level being played belongs to the main progression.
    virtual std::string ProgressionType() const = 0;
    virtual EventLevelInfo LevelInfo() const = 0;
};

/// Answers until the game installs a provider of its own.
class StubTrackingDataProvider final : public ITrackingDataProvider {
public:
    int MainProgression() const override { return -1; }
    int CurrentProgression() const override { return -1; }
    std::string LevelName() const override { return "MOCK Data"; }
    std::string ProgressionType() const override { return "main"; }
    EventLevelInfo LevelInfo() const override { return {}; }
};

/// Answers through functions, each of which can be replaced.
class TrackingDataProvider final : public Engine::Object, public ITrackingDataProvider {
public:
    int MainProgression() const override { return MainProgressionGetter(); }
    int CurrentProgression() const override { return CurrentProgressionGetter(); }
    std::string LevelName() const override { return LevelNameGetter(); }
    std::string ProgressionType() const override { return ProgressionTypeGetter(); }
    EventLevelInfo LevelInfo() const override { return LevelInfoGetter(); }

    std::function<int()> MainProgressionGetter;
    std::function<int()> CurrentProgressionGetter;
    std::function<std::string()> LevelNameGetter;
    std::function<EventLevelInfo()> LevelInfoGetter;
    std::function<std::string()> ProgressionTypeGetter = [] { return "main"; };
};

}
