/*
 * Describes the saved records of challenge levels and zones field by field, and counts a zone's
 * wins.
 */
#include "game/Systems/ChallengeLevelsSystem/CLZoneLiveData.h"

namespace Ostrand::ChallengeLevels {

using namespace Engine;

void CLLevelLiveData::Describe(TypeBuilder<CLLevelLiveData>& type) {
    type.Field("isUnlocked", &CLLevelLiveData::isUnlocked)
        .Field("bestTimeInSeconds", &CLLevelLiveData::bestTimeInSeconds)
        .Field("state", &CLLevelLiveData::state);
}

void CLZoneLiveData::Describe(TypeBuilder<CLZoneLiveData>& type) {
    type.Field("isUnlocked", &CLZoneLiveData::isUnlocked).Field("levels", &CLZoneLiveData::levels);
}

// Counts by the state field alone, whatever isUnlocked says. With the states Succeeded,
// UnlockedWithRV, Succeeded the result is 2.
int CLZoneLiveData::GetNumOfSucceededLevels() const {
    return static_cast<int>(std::ranges::count(levels, ChallengeLevelState::Succeeded, &CLLevelLiveData::state));
}

}
