#pragma once

#include "engine/Core/Objects/Object.h"
#include "framework/Tracking/ITrackingDataProvider.h"

namespace Ostrand::Game {

class GameController;

/// Gives every tracked event the level that is being played.
class TrackingDataProvider final : public Engine::Object, public Velmor::Tracking::ITrackingDataProvider {
public:
    explicit TrackingDataProvider(GameController& gameController) : _gc(&gameController) {}

    int MainProgression() const override;
    int CurrentProgression() const override { return _activeLevelIndex + 1; }
    std::string LevelName() const override { return _levelName; }
    /// None: events tell their kind of level by its name.
    std::string ProgressionType() const override { return {}; }
    Velmor::Tracking::EventLevelInfo LevelInfo() const override { return _levelInfo; }

    /// On every request to load a level.
    void SetActiveLevel(std::string levelName, Velmor::Tracking::EventLevelInfo levelInfo, int levelIndex);

private:
    GameController* _gc;
    Velmor::Tracking::EventLevelInfo _levelInfo;
    std::string _levelName;
    int _activeLevelIndex = 0;
};

}
