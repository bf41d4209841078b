/*
 * Main progression is asked of the normal level controller on each call, while the level's name,
 * info and index are whatever SetActiveLevel stored last.
 */
#include "game/Game/LevelManagement/TrackingDataProvider.h"

#include "game/Game/LevelManagement/GameController.h"
#include "game/Game/LevelManagement/LevelController.h"

namespace Ostrand::Game {

int TrackingDataProvider::MainProgression() const {
    // The index counts from 0, so index 0 is reported as 1.
    return _gc->NormalLevelController().CurrentProgressionIndex() + 1;
}

void TrackingDataProvider::SetActiveLevel(std::string levelName, Velmor::Tracking::EventLevelInfo levelInfo,
                                          int levelIndex) {
    _levelName = std::move(levelName);
    _levelInfo = std::move(levelInfo);
    _activeLevelIndex = levelIndex;
}

}
