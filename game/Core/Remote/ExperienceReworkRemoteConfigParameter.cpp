/*
 * Registers the remote parameter and describes one test group's entry in its record.
 */
#include "game/Core/Remote/ExperienceReworkRemoteConfigParameter.h"

namespace Ostrand::Core {

using namespace Engine;

REMOTE_PARAMETER(ExperienceReworkRemoteConfigParameter);

// The quoted names stand apart from the C++ members: renaming a member leaves them as they are,
// while changing a string changes the described field.
void ExperienceReworkConfigData::Describe(TypeBuilder<ExperienceReworkConfigData>& type) {
    type.Field("LevelEndPanelEnableLevel", &ExperienceReworkConfigData::LevelEndPanelEnableLevel)
        .Field("MysteryBoxAutoUnlockLevel", &ExperienceReworkConfigData::MysteryBoxAutoUnlockLevel)
        .Field("MysteryBoxUnlockProgressStartLevel", &ExperienceReworkConfigData::MysteryBoxUnlockProgressStartLevel)
        .Field("HudButtonsEnableLevel", &ExperienceReworkConfigData::HudButtonsEnableLevel);
}

}
